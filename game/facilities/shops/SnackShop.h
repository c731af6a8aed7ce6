#pragma once

#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "game/characters/Fwd.h"
#include "game/facilities/Fwd.h"
#include "game/facilities/PadShadow.h"
#include "game/ui/hud/UIMessege.h"

namespace VELMODEV {

/// Cooks food onto its counter and sends visitors to its tables. Its own trigger volume is the counter pad.
class SnackShop : public engine::Component, public PadShadow {
public:
    static constexpr const char* key = "Trash";

    /// The counter's slots, two for every table of the largest model.
    std::vector<engine::Ref<engine::Node>> foodsCreatePos;
    /// Seconds between two foods handed to the player.
    float createSpan = 0;
    engine::Vec3 workerStackingPos = engine::kZero;

    engine::Ref<Building> building;
    /// The tables on view, in the order in which they are offered.
    std::vector<engine::Ref<SnackShopTable>> tableList;
    /// The visitors who have been sent to a table and wait for their food.
    std::vector<std::pair<engine::Ref<VisitorUnit>, bool>> serveList;
    /// The foods on the counter, the newest last.
    std::vector<engine::Ref<Trashes>> storageStack;
    /// The foods that serving workers have taken from it.
    int usingCount = 0;

    /// Where serving workers pick food up.
    engine::Vec3 WorkerStackingPos() const { return GetNode().Position() + workerStackingPos; }
    /// What the tutorial's arrow points at.
    engine::Ref<engine::Node> createTrf() const { return foodsCreatePos.at(1); }
    /// The first clean table with a free seat, or none.
    engine::Ref<SnackShopTable> FreeTable() const;
    /// The table of the visitor who has waited longest; none while they are still walking.
    engine::Ref<SnackShopTable> GetServeTable() const;

    void StartSnackShop(Building& hub);
    void Entrance(VisitorUnit& visitor);
    /// Seats a visitor who has arrived, at whichever table holds their reservation by now.
    void Seat(VisitorUnit& visitor);
    /// The visitor has been given food.
    void ServeListChecker(const VisitorUnit& visitor);
    /// Dresses an item as this stage's food, out of the player's reach.
    void InitFood(Trashes& food) const;

    /// Both do nothing in a preview: diners change tables once, when the level is applied.
    void BringVisitor(bool preview);
    void ReturnVisitor(bool preview);

private:
    void OnCreate() override { RememberShadowScale(); }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    int FoodLimit() const;
    bool MayTakeFood(Player& player) const;
    engine::Task Cook();
    void MakeFood();
    void SortTables();

    /// The old model's tables during an upgrade.
    std::vector<engine::Ref<SnackShopTable>> upgradetable;
    engine::Task cooking;
    float time = 0;
    /// Says why the player is handed no food.
    Refusal refusal;
    float timer = 0;
};

} // namespace VELMODEV
