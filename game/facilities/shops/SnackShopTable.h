#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/async/Task.h"
#include "game/characters/Fwd.h"
#include "game/facilities/Fwd.h"
#include "game/ui/hud/UIMessege.h"

namespace VELMODEV {

/// A table for two. Its seats and food places are the descendants named "chairPoint..." and "tablePoint...".
class SnackShopTable : public engine::Component {
public:
    static constexpr int maxCount = 2;
    static constexpr const char* player = "Player";

    /// Optional.
    engine::Ref<BuildingOperatingTimer> buildingOperating;

    /// By seat.
    std::vector<engine::Ref<VisitorUnit>> _visitors;
    std::vector<engine::Ref<engine::Node>> _foods;
    std::vector<engine::Ref<Trashes>> _foodsTrashs;
    bool isDirty = false;

    /// A seat counts as taken from the moment it is promised.
    bool IsTableNotFullOfVisitors() const;
    bool IsTableFullOfFoods() const;
    /// Whether a seat has its food; if so its diner stops looking hungry.
    bool IsHaveFood(int index);
    bool Expects(const VisitorUnit& visitor) const;
    /// A diner waits for food that nobody has brought yet.
    bool WantsFood() const;

    /// Reserves the next seat and walks the visitor to it.
    void SnackShopTable_Visitor_Entrance(VisitorUnit& visitor);
    /// Seats an expected visitor.
    void Seat(VisitorUnit& visitor);
    engine::Task PutFoodOnTable(engine::Ref<MoveWorker> worker);
    /// A piece of food trash was picked up.
    void GetTrash(Trashes& towel);

    /// Readies the table to be replaced: the meal stops and the trash goes.
    void TableClean();
    /// Takes over the diners, reservations and food of the table that this one replaces.
    void TakeOver(SnackShopTable& old);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// Puts down the food that the player carries, while the table wants it.
    void ServeWhatIsCarried();
    engine::Task PutFoodOnTable(Player& carrier);
    /// The running hand-over may put down one more food: a diner waits for it and nothing has stopped it.
    bool MayHandOver() const;
    void Place(engine::Node& food);
    void SetFoodParent(engine::Node& food, std::size_t seat);

    void EatWhenFull();
    engine::Routine FacilityUsingTimerTogether();
    void Visitor_Exit();
    void LeaveFoodTrash();
    engine::Task DirtyCheck(bool dirty);

    engine::Ref<SnackShop> snackShop;
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::Node>> putFoodOnTablePoints, putVisitorOnTablePoints;
    std::vector<engine::Ref<VisitorUnit>> expected;
    bool isStop = false;
    engine::Task serving;
    Refusal refusal = Refusal::Lasting();
};

} // namespace VELMODEV
