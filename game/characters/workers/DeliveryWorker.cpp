/*
 * Moves boxes from storage to the built shop with the fewest, choosing the shop afresh at each
 * search. An empty-handed worker goes to the storage and loads there, then the next search sends
 * it to a shop. If storage has no boxes it keeps searching from beside it, since it goes home only
 * when no shop has room.
 */
#include "game/characters/workers/DeliveryWorker.h"

#include "engine/async/Wait.h"
#include "game/characters/carrying/Trashes.h"
#include "game/facilities/WorkerManager.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/shops/GoodsShop.h"
#include "game/facilities/shops/GoodsStorageTrigger.h"
#include "game/facilities/shops/StaffRoom.h"

using namespace engine;

namespace VELMODEV {

namespace {

int RoomIn(const GoodsShop& shop) { return shop.MaxGoodsBoxCount - static_cast<int>(shop.storageStack.size()); }

/// Of the built shops with room, the one with the fewest boxes; the first of equals.
Ref<GoodsShop> NeediestShop() {
    Ref<GoodsShop> neediest;
    for (const Ref<GoodsShop>& shop : WorkerManager::Instance().goodsShops) {
        if (!shop->building || !shop->building->isBuilt() || RoomIn(*shop) <= 0) continue;
        if (!neediest || shop->storageStack.size() < neediest->storageStack.size()) neediest = shop;
    }
    return neediest;
}

GoodsStorageTrigger& Storage() { return *StaffRoom::Instance().goodsStorageTrigger; }

} // namespace

void DeliveryWorker::Finding() {
    goodShop = NeediestShop();
    if (!goodShop) {
        StandBy();
    } else if (Load() > 0) {
        GoToReturnPoint();
    } else {
        StartWorking(Storage().GetNode().Position(), [this] { TakeBoxes(); });
    }
}

Routine DeliveryWorker::TakeBoxes() {
    auto& boxes = Storage().storageStack;
    // The load is capped by the shop's room as well as by power: a worker able to carry three
    // takes two when two fit. The tests run again after each pause, as the stack may have changed
    // meanwhile.
    while (HasRoom() && Load() < RoomIn(*goodShop) && !boxes.empty() && !IsTaken(boxes.back())) {
        const Ref<Trashes> box = boxes.back();
        // The box leaves the storage stack before it is carried, so nobody else can take it from
        // there.
        boxes.pop_back();
        Carry(*box, box->_trashType == TrashType::GoodsBox ? Trashes::kTallItem : Trashes::kFlatItem);
        co_await Delay(kPickUpSeconds, cancel.Token());
    }
    TargetFindingStart();
}

void DeliveryWorker::GoToReturnPoint() {
    StartWorking(goodShop->workerStackTf->Position(), [this] { Unload(); });
}

Routine DeliveryWorker::Unload() {
    // The shop may have filled up during the walk. The load then stays in hand, and StandBy leads
    // to a search for another shop.
    if (RoomIn(*goodShop) > 0) {
        GetNode().FaceTowards(goodShop->workerStackTf->Position());
        co_await goodShop->ClearAllTowel(objHolder, *this);
    }
    goodShop = nullptr;
    StandBy();
}

// goodShop is set during each walk that asks this, because Finding starts none without it and
// Unload clears it only after arrival.
bool DeliveryWorker::LoseTarget() { return !HasRoom() && RoomIn(*goodShop) <= 0; }

} // namespace VELMODEV
