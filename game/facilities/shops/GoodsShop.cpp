/*
 * Takes goods boxes from the player or a delivery worker into a limited storage stack, empties
 * them one good at a time onto the display slots, and gives the newest good to a leaving visitor.
 * Deliveries by both carriers end in Store, which keeps the shown count in step with the stack. A
 * separate task, started by Init, watches both stacks, so neither a delivery nor a sale has to
 * call it: the next box is opened as soon as the display has room for it.
 */
#include "game/facilities/shops/GoodsShop.h"

#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/characters/AnimStates.h"
#include "game/characters/carrying/PlayerObjectTransportation.h"
#include "game/characters/player/Player.h"
#include "game/characters/visitors/VisitorUI.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/characters/workers/MoveWorker.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Vibration.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/save/DataManager.h"
#include "game/core/save/TutorialData.h"
#include "game/core/sound/SFX.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/tables/GameInfo.h"
#include "game/facilities/WorkerManager.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/shops/Goods.h"
#include "game/facilities/shops/GoodsBox.h"
#include "game/ui/hud/UIMessege.h"
#include "game/ui/widgets/UITubeShopCount.h"

using namespace engine;

namespace VELMODEV {

// Milliseconds between two items in each of the three transfer loops, so that they move one by one
// and not all in the same frame.
constexpr int kItemPauseMs = 75;

void GoodsShop::OnCreate() {
    building = Sibling<Building>();
    WorkerManager::Instance().goodsShops.emplace_back(this);
    RememberShadowScale();
}

// Needs `building` from OnCreate, since its key selects the limit. Until this has run the limit is
// 0 by default and HasStorageRoom refuses every box.
void GoodsShop::OnStart() {
    MaxGoodsBoxCount = GameInfo::GetMaxGoodsObjCount(building->_facilityKey);
    ShowCount();
}

void GoodsShop::Init() {
    Sibling<Collider>()->isTrigger = true;
    // Two loops would pop the same stacks, so an earlier one is stopped before its replacement
    // starts.
    unpacking.Stop();
    unpacking = Unpack();
}

void GoodsShop::ShowCount() { countUI->SetCount(static_cast<int>(storageStack.size()), MaxGoodsBoxCount); }

bool GoodsShop::HasStorageRoom() const { return std::ssize(storageStack) < MaxGoodsBoxCount; }

void GoodsShop::Store(Node& box) {
    // The height comes from the size before the push: with two boxes stored, the third is raised
    // by 0.3 * 2 = 0.6.
    const Vec3 top = Flat(stroageStackTf->Position()) + kUp * _goodsHeight * static_cast<float>(storageStack.size());
    ExtensionMethods::MoveObject(box, top, stroageStackTf);
    storageStack.push_back(box.Get<Trashes>());
    ShowCount();
}

Task GoodsShop::Unpack() {
    // Asks for room for a whole box before one is opened. With 12 slots, 8 goods on display let it
    // through (8 + 4 <= 12) and 9 hold it back until a sale. Adding on the left avoids an unsigned
    // subtraction, which would wrap with fewer than four slots.
    const auto canUnpack = [this] {
        return !storageStack.empty() && displayStack.size() + GoodsBox::kMostGoods <= attachPoint.size();
    };
    while (true) {
        // A cancel ends the wait too, possibly with an empty stack, so it has to be checked before
        // back() is called.
        co_await Until([canUnpack] { return ExtensionMethods::isCancel() || canUnpack(); });
        if (ExtensionMethods::isCancel()) co_return;

        // The newest box goes first. Its storage place is free from here on, while the count on
        // view is next refreshed when a box is stored or this one is empty.
        const Ref<Trashes> box = storageStack.back();
        storageStack.pop_back();
        while (const Ref<Node> goods = box->goodsBox->Dequeue()) {
            if (displayStack.size() >= attachPoint.size()) co_return;
            // Goods also leave from the back, so the taken slots are 0 to size - 1 and the size is
            // the index of the next free one.
            Node& slot = attachPoint[displayStack.size()];
            goods->SetParent(slot);
            goods->SetActive(true);
            ExtensionMethods::MoveObject(goods, slot.Position(), slot, false, false, true);
            displayStack.push_back(goods);
            co_await DelayMs(kItemPauseMs);
        }
        ObjectPool::Instance().ReturnObjectToPool(box->GetNode());
        ShowCount();
        co_await DelayMs(200);
    }
}

void GoodsShop::OnTriggerEnter(Collider& other) {
    // While the shop springs up its counter sweeps over the ground: one it comes to on the way is not served until they
    // step on, as with a pad that appears under the player.
    if (!Player::Owns(other) || !building->isBuilt() || GetNode().LocalScale() != kOne) return;
    SwellShadow();
    if (Player::Instance().GetTransportableObjectType() == TrashType::GoodsBox) ReturnGoodsBox();
}

void GoodsShop::OnTriggerStay(Collider& other) {
    if (Player::Owns(other) && building->isBuilt()) refusal.Tell(Refused());
}

void GoodsShop::OnTriggerExit(Collider& other) {
    if (!Player::Owns(other)) return;
    refusal.Forget();
    if (building->isBuilt()) RelaxShadow();
}

// With something in hand there are four cases. Room and boxes: null. Room and anything else:
// kBringBoxes. Full and boxes: kShopStorageFull. Full and anything else: null, because a request
// for boxes would be no use then.
const char* GoodsShop::Refused() const {
    const Player& player = Player::Instance();
    if (player.GetObjectCount() == 0) return nullptr;
    const bool boxes = player.GetTransportableObjectType() == TrashType::GoodsBox;
    if (HasStorageRoom()) return boxes ? nullptr : kBringBoxes;
    return boxes ? kShopStorageFull : nullptr;
}

Task GoodsShop::ReturnGoodsBox() {
    Player& player = Player::Instance();
    Ref<Node> box;
    // Tested again after each pause, as a worker may have filled the storage meanwhile. GetObject
    // stands last because it fetches the box: when there is no room it is not called at all.
    while (HasStorageRoom() && !ExtensionMethods::isCancel() && player.GetObjectCount() > 0 &&
           player.GetObject(TrashType::GoodsBox, box)) {
        SoundManager::PlaySFXOneShot(SFX::SE_CollectTube);
        Vibration::Vibrate();
        Store(box);
        player._transportation->UpdateQueue();
        DataManager::tutorialData().GoodsShopTutorial = true;
        co_await DelayMs(kItemPauseMs);
    }
    if (player.GetObjectCount() == 0) player.SetAnimState();
}

// `trf` serves only as a condition, while the boxes come from the end of the worker's stack. Both
// arguments are passed by value, so the coroutine keeps its own references across the pauses.
Task GoodsShop::ClearAllTowel(Ref<Node> trf, Ref<MoveWorker> worker) {
    while (trf->ChildCount() > 0 && !worker->trashStack.empty() && HasStorageRoom()) {
        Store(worker->trashStack.back());
        worker->trashStack.pop_back();
        co_await DelayMs(kItemPauseMs);
    }
}

Ref<Goods> GoodsShop::GiveGoodsToVisitor() {
    if (displayStack.empty()) return nullptr;
    // The good leaves the display even when it lacks the component; the caller then gets null,
    // just as from an empty display.
    Ref<Goods> goods = displayStack.back()->Get<Goods>();
    displayStack.pop_back();
    if (!goods) LogError("Goods component not found on the object.");
    return goods;
}

// An empty display only skips the souvenir: the visitor is seen off either way.
void GoodsShop::ExitGoodsShop(VisitorUnit& visitor) {
    if (const Ref<Goods> goods = GiveGoodsToVisitor()) visitor.SetEquip(true, goods);
    SeeOff(visitor);
}

Routine GoodsShop::SeeOff(Ref<VisitorUnit> visitor) {
    co_await Delay(1);
    building->LeaveVisitor(visitor);
    visitor->_visitorUI->ExcitedEmotion();
    visitor->NextOrder();
}

} // namespace VELMODEV
