/*
 * Drives a worker that brings food from the snack counter to the tables and food trash to a bin.
 * Finding picks the next errand from the load in hand, the trash lying about and the waiting list,
 * and gives StartWorking a place and a callback to run there. TakeFood fills the hands and leads
 * through GoToReturnPoint to HandOver. These steps share `table`: while it is null, the load goes
 * to the bin.
 */
#include "game/characters/workers/ServeWorker.h"

#include "engine/async/Wait.h"
#include "game/characters/carrying/Trashes.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/shops/SnackShop.h"
#include "game/facilities/shops/SnackShopTable.h"
#include "game/facilities/upkeep/TrashBox.h"

using namespace engine;

namespace VELMODEV {

void ServeWorker::OnCreate() {
    MoveWorker::OnCreate();
    searchLayer = "Item";
}

// Without a park or a snack shop it stops before snackShop is set; Finding stands by while that is
// null.
void ServeWorker::OnEnable() {
    table = nullptr;
    _trashes = nullptr;
    // The pool makes its first instance before there is a park.
    const Ref<FacilityManager> park = FacilityManager::Existing();
    const Ref<Building> hub = park ? park->Find(FacilityKeys::SnackShop) : nullptr;
    if (!hub) return;
    snackShop = hub->_snackShop;
    trashBox = NearestBin();
}

bool ServeWorker::CarriesFoodTrash() const {
    // Only the top item is tested and stands for the whole load. The count comes first because
    // back() needs a non-empty stack.
    return Load() > 0 && trashStack.back()->Get<Trashes>()->_trashType == TrashType::FoodTrash;
}

void ServeWorker::Finding() {
    if (!snackShop) return StandBy();
    // Only empty hands, or food trash with room left, go for more trash, so food in hand is not
    // mixed with it here.
    if ((Load() == 0 || (CarriesFoodTrash() && HasRoom())) && GoToFoodTrash()) return;
    if (CarriesFoodTrash()) return GoToReturnPoint();

    const bool anyoneWaiting = !snackShop->serveList.empty();
    if (Load() > 0 && !anyoneWaiting) return GoToReturnPoint();
    if (!table && anyoneWaiting) table = snackShop->GetServeTable();
    if (!table) {
        StandBy();
    } else if (Load() == 0) {
        StartWorking(snackShop->WorkerStackingPos(), [this] { TakeFood(); });
    } else {
        GoToReturnPoint();
    }
}

bool ServeWorker::GoToFoodTrash() {
    _trashes = FindItem({TrashType::FoodTrash});
    if (!_trashes) return false;
    // Trash goes to the bin, never to a table: the table is chosen again once the hands are free.
    table = nullptr;
    // The exchange empties _trashes before the pick-up starts, so LoseTarget no longer judges an
    // item this worker is taking itself.
    StartWorking(_trashes->GetNode().Position(),
                 [this] { CollectLitter(std::exchange(_trashes, {}), Trashes::kTallItem); });
    return true;
}

Routine ServeWorker::TakeFood() {
    auto& counter = snackShop->storageStack;
    // Tested again after each delay, so changes to the list or the counter count. With room for
    // four but two entries waiting, it takes two.
    while (HasRoom() && Load() < std::ssize(snackShop->serveList) && !counter.empty()) {
        const Ref<Trashes> food = counter.back();
        counter.pop_back();
        ++snackShop->usingCount;
        co_await Carry(*food, Trashes::kTallItem);
        co_await Delay(kPickUpSeconds, cancel.Token());
    }
    if (Load() > 0) {
        GoToReturnPoint();
    } else {
        TargetFindingStart();
    }
}

void ServeWorker::GoToReturnPoint() {
    StartWorking(table ? table->GetNode().Position() : trashBox->GetClearPosition(), [this] { HandOver(); });
}

Routine ServeWorker::HandOver() {
    // The list may have emptied during the walk, so it is checked again here.
    if (!table || snackShop->serveList.empty()) {
        co_await EmptyInto(trashBox);
        co_return;
    }
    if (!table->IsTableFullOfFoods()) {
        GetNode().FaceTowards(table->GetNode().Position());
        co_await table->PutFoodOnTable(*this);
        // Must precede SetAnim, which passes this flag to the animator.
        _isCarriage = Load() > 0;
        SetAnim(WorkerAnimState::isIdle);
        if (snackShop->serveList.empty()) InitState();
        table = nullptr;
    }
    TargetFindingStart();
}

// True means that the target was dropped. A table with three visitors and two foods is kept; at
// three and three it is let go.
bool ServeWorker::LoseTarget() {
    if (table) {
        // An upgrade of the shop replaces its tables.
        if (table->GetNode().IsActive() && table->_visitors.size() != table->_foods.size()) return false;
        table = nullptr;
        return true;
    }
    if (!_trashes || !IsTaken(_trashes)) return false;
    _trashes = nullptr;
    return true;
}

} // namespace VELMODEV
