/*
 * Cooks food onto the counter up to what the tables on view can hold, hands it to a player who has
 * stopped there, and assigns visitors to tables. Entrance reserves a seat and lists the visitor in
 * serveList; Seat passes them on arrival to the table that holds the reservation, and
 * ServeListChecker strikes them off once food is put before them. In an upgrade BringVisitor has
 * to run before the tables change and ReturnVisitor after it, with upgradetable keeping the old
 * tables in between.
 */
#include "game/facilities/shops/SnackShop.h"

#include <algorithm>

#include "engine/async/Wait.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/characters/carrying/PlayerObjectTransportation.h"
#include "game/characters/carrying/Trashes.h"
#include "game/characters/player/Player.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/save/DataManager.h"
#include "game/core/save/User.h"
#include "game/core/sound/SFX.h"
#include "game/core/sound/SoundManager.h"
#include "game/facilities/PooledItems.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/shops/SnackShopTable.h"
#include "game/progression/tutorial/ProductionManager.h"

using namespace engine;

namespace VELMODEV {

// Three tables on view with a maxCount of 2 give a limit of 6. With no table on view it is 0 and
// Cook makes nothing.
int SnackShop::FoodLimit() const { return SnackShopTable::maxCount * static_cast<int>(tableList.size()); }

void SnackShop::StartSnackShop(Building& hub) {
    building = hub;
    if (cooking.IsRunning()) Log("Timer task was cancelled.");
    // Only one cooking loop may run, as both would advance the same timer and fill the same slots.
    cooking.Stop();
    cooking = Cook();
}

Task SnackShop::Cook() {
    constexpr float kCookingSeconds = 1.5f;
    while (!ExtensionMethods::isCancel()) {
        if (std::ssize(storageStack) >= FoodLimit()) {
            // A full counter keeps the timer at 0, so the food after the next one taken needs its
            // full cooking time.
            timer = 0;
        } else if (timer > kCookingSeconds) {
            timer = 0;
            MakeFood();
        } else {
            timer += DeltaTime();
        }
        co_await NextFrame();
    }
}

void SnackShop::MakeFood() {
    Node& node = TakeFromPool(key);
    GrowIn(node);
    const Ref<Trashes> food = node.Get<Trashes>();
    if (!food) return LogError("Trashes not founded");

    InitFood(food);
    // The size before the push is the index of the next free slot. at() throws if the counter has
    // fewer slots than FoodLimit allows foods.
    PlaceIn(node, foodsCreatePos.at(storageStack.size()));
    storageStack.push_back(food);
}

// Also used by SnackShopTable::TakeOver, for food that already lies on a table when the level
// changes.
void SnackShop::InitFood(Trashes& food) const {
    food._trashType = TrashType::Food;
    SoundManager::PlaySFXOneShot(SFX::SE_TowelThrow, GetNode().Position());
    food.createSnackShopTrash.at(IntOf(DataManager::user().SelectedStage))->SetActive(true);
    food.isCarriage = false;
    food.ColOnOff(false);
}

void SnackShop::OnTriggerEnter(Collider& other) {
    if (Player::Owns(other)) SwellShadow();
}

void SnackShop::OnTriggerStay(Collider& other) {
    if (!Player::Owns(other)) return;
    Player& player = Player::Instance();
    const bool mayTake = MayTakeFood(player);
    refusal.Tell(mayTake ? nullptr : WhyHandsRefuse(player.GetTransportableObjectType()));
    // Food goes to a player who has stopped at the counter, not to one who crosses it on the way elsewhere: a stack
    // they did not ask for would keep them from a ride, a photo or a lesson until they found a bin.
    if (storageStack.empty() || !mayTake || !Player::StoppedIn(*Sibling<Collider>())) {
        // The wait starts over when the player moves on or may take no more. With createSpan at
        // its default of 0 a food is handed over on every call that passes these checks.
        time = 0;
    } else if (time >= createSpan) {
        time = 0;
        HandTopToPlayer(storageStack, TrashType::Food);
    } else {
        time += DeltaTime();
    }
}

void SnackShop::OnTriggerExit(Collider& other) {
    if (!Player::Owns(other)) return;
    time = 0;
    refusal.Forget();
    RelaxShadow();
}

bool SnackShop::MayTakeFood(Player& player) const {
    const int carried = player.GetObjectCount();
    // The player's own limit holds for any load. FoodLimit matters only to hands that already hold
    // food: with a MaxCount of 6 and a FoodLimit of 4, the fourth food is the last.
    if (carried >= player._transportation->MaxCount) return false;
    return carried == 0 || (player.GetTransportableObjectType() == TrashType::Food && carried < FoodLimit());
}

Ref<SnackShopTable> SnackShop::FreeTable() const {
    for (const Ref<SnackShopTable>& table : tableList) {
        // Reserved seats count as taken, so a table whose diners are still on their way is passed
        // over. The first match in tableList wins.
        if (table->IsTableNotFullOfVisitors() && !table->isDirty) return table;
    }
    return nullptr;
}

Ref<SnackShopTable> SnackShop::GetServeTable() const {
    for (const Ref<SnackShopTable>& table : tableList) {
        // Looks only at the head of the queue: if that visitor is still walking the result is
        // none, even when a later one is already seated. Callers must make sure that serveList is
        // not empty, since at(0) throws.
        if (std::ranges::count(table->_visitors, serveList.at(0).first) > 0) return table;
    }
    return nullptr;
}

void SnackShop::Entrance(VisitorUnit& visitor) {
    const Ref<SnackShopTable> table = FreeTable();
    if (!table) return;
    serveList.emplace_back(visitor, false);
    table->SnackShopTable_Visitor_Entrance(visitor);
    ProductionManager::Instance().Tutorial_Building(visitor.visit);
}

void SnackShop::Seat(VisitorUnit& visitor) {
    // Between BringVisitor and ReturnVisitor the reservations are still with the old tables, so
    // those are searched. A visitor whom no table expects is left as they are.
    for (SnackShopTable& table : upgradetable.empty() ? tableList : upgradetable) {
        if (table.Expects(visitor)) return table.Seat(visitor);
    }
}

void SnackShop::ServeListChecker(const VisitorUnit& visitor) {
    std::erase_if(serveList, [&visitor](const auto& entry) { return entry.first == &visitor; });
}

// Tables list themselves in the order in which they are enabled, while ReturnVisitor pairs old and
// new ones by index, so both sets need the same order. Names compare as text: "T10" comes before
// "T2".
void SnackShop::SortTables() {
    std::ranges::sort(tableList, {}, [](const SnackShopTable& table) { return table.GetNode().name; });
}

void SnackShop::BringVisitor(bool preview) {
    if (preview) return;
    SortTables();
    // A copy, because the old tables drop out of tableList when they are disabled.
    upgradetable = tableList;
    for (SnackShopTable& table : upgradetable) table.TableClean();
}

void SnackShop::ReturnVisitor(bool preview) {
    if (preview) return;
    SortTables();
    // Emptied before the handover, so that Seat goes back to searching tableList.
    const std::vector<Ref<SnackShopTable>> old = std::exchange(upgradetable, {});
    // Old table i gives its diners to new table i. at() throws if the new model has fewer tables.
    for (std::size_t i = 0; i < old.size(); ++i) tableList.at(i)->TakeOver(old[i]);
}

} // namespace VELMODEV
