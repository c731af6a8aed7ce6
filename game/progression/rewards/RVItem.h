#pragma once

#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "engine/scene/Node.h"
#include "game/characters/AnimStates.h"
#include "game/core/Enums.h"
#include "game/core/Fwd.h"
#include "game/progression/Fwd.h"

namespace VELMODEV {

// The models of a pickup. Each is named like its row in the table of rewarded items.
BOOST_DEFINE_ENUM_CLASS(MoneyState, Money, Money2);
/// By stage.
BOOST_DEFINE_ENUM_CLASS(DollState, Mascot1, Mascot2, Mascot3, Mascot4, Mascot5, Mascot6, Mascot7);

/// A pickup in the park that offers money, a vehicle or a mascot's dance to a player who stops on it.
class RVItem : public engine::Component {
public:
    RideState rideState = RideState::None;
    MoneyState moneyState = MoneyState::Money;
    DollState mascotState = DollState::Mascot1;
    RVItemType rvItemType = RVItemType::None;
    /// Their children are the models, in the order of the three states above. A money model has a child per stage.
    engine::Ref<engine::Node> rideModelingParent;
    engine::Ref<engine::Node> moneyModelingParent;
    engine::Ref<engine::Node> dollStaffModelingParent;
    /// The index of the pickup point that it occupies.
    int getRandomNum = 0;
    /// It is being paid for, or has been.
    bool isClaimed = false;
    /// Its popup is on the screen.
    bool isOffered = false;
    /// The spawner loop that placed it.
    int rvID = 0;
    /// The popup has been opened during this stay of the player, or the pickup appeared under them: it offers itself
    /// again only once they have stepped off.
    bool isOne = false;
    /// The player has come onto it and has not yet been offered it in this stay: it waits for them to stop, or to step
    /// off, however little time it had left.
    bool isReached = false;

    void Init(RVItemType type, RVCreatePoint& spawner, int randomNum, int loopId);
    /// Goes back to the pool as a pickup that was used.
    void ReturnObject();
    /// The name of the model shown for a kind, which is also that of its table row.
    std::string GetState(RVItemType type) const;
    /// What a money pickup's share is taken of: the dearest thing that the player is saving for.
    static int MoneyBase();
    /// Whether the player's body lies in its volume as it is placed.
    bool PlayerStandsOnIt() const;
    /// Calls `visit` with the figure of each mascot that stands on a pickup in the park now.
    static void ForEachShownMascot(const std::function<void(const engine::Node&)>& visit);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    const RvItemSettingData& Row() const;
    engine::Task GiveMoney(int money);
    void GiveRide();
    void GiveMascot();

    engine::Ref<RVCreatePoint> rvManager;
    std::string mascotNameKey;
};

} // namespace VELMODEV
