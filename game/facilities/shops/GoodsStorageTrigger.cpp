/*
 * Makes goods boxes at an interval, lines them up in slots and hands the newest to a player who
 * has stopped at the pad. A box goes from the pool into goodsBox while it is being brought in, and
 * SetPosition moves it on to storageStack. Without an animator Produce calls SetPosition itself;
 * with one, the conveyor's clip does so through GoodsAnimController, and GoodsAnimatorTrigger
 * reports the player's stay and exit instead of the pad's own volume. Nothing is made until
 * StartGoodsShop has been called.
 */
#include "game/facilities/shops/GoodsStorageTrigger.h"

#include "engine/async/Wait.h"
#include "engine/core/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/carrying/Trashes.h"
#include "game/characters/player/Player.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/sound/SFX.h"
#include "game/core/sound/SoundManager.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/PooledItems.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/BuildingAnimController.h"
#include "game/facilities/shops/GoodsBox.h"
#include "game/ui/hud/UIMessege.h"

using namespace engine;

namespace VELMODEV {

void GoodsStorageTrigger::StartGoodsShop() {
    // std::exchange returns the old list by value, so the loop walks that one while the member is
    // already empty.
    for (Node& box : std::exchange(generateList, {})) ObjectPool::Instance().ReturnObjectToPool(box);
    storageStack.clear();
    goodsBox = nullptr;
    if (animator) animator->SetEnabled(true);
    production.Stop();
    production = Produce();
}

Routine GoodsStorageTrigger::Produce() {
    while (!ExtensionMethods::isCancel()) {
        // Production rests while the slots are full: with six boxes in six slots, the seventh is
        // made only after one has been taken.
        co_await Until([this] { return storageStack.size() < goodsCreatePos.size(); });
        if (ExtensionMethods::isCancel()) break;

        CreateGoodsObject();
        if (animator) {
            // The box rides on the conveyor's node and is not in storageStack yet, so it cannot be
            // handed out before the clip reports its arrival.
            PlaceIn(goodsBox->GetNode(), animator->GetNode());
            animator->Play(BuildingAnimController::kPlayState);
        } else {
            SetPosition();
        }
        co_await DelayMs(createSpan * 1000);
    }
}

void GoodsStorageTrigger::CreateGoodsObject() {
    Node& node = TakeFromPool(key);
    GrowIn(node);
    // The wider size lasts until the player leaves, when OnPadExit restores it for the boxes in
    // generateList.
    if (const Ref<BoxCollider> collider = node.Get<BoxCollider>()) collider->size = tmpBoxColliderSize;

    goodsBox = node.Get<Trashes>();
    goodsBox->_trashType = trashType;
    goodsBox->isCarriage = false;
    goodsBox->ColOnOff(false);
    SoundManager::PlaySFXOneShot(SFX::SE_TowelThrow, GetNode().Position());

    // The number of the trash type picks the model to show. The GoodsBox sits on that model and
    // not on the item itself, and GoodsShop later unpacks through the reference stored here.
    Node& model = goodsBox->meshFilter.at(IntOf(trashType));
    model.SetActive(true);
    goodsBox->goodsBox = model.Get<GoodsBox>();
    goodsBox->goodsBox->Init();
}

void GoodsStorageTrigger::SetPosition() {
    const Ref<Building> firstShop = FacilityManager::Instance().Find(FacilityKeys::GoodsShop_01);
    // A box that is no longer out was taken back by the pool as the park closed, and is not this pad's to place.
    if (!goodsBox || !goodsBox->GetNode().IsActiveSelf() || !firstShop || !firstShop->isBuilt()) return;

    PlaceIn(goodsBox->GetNode(), goodsCreatePos.at(storageStack.size()));
    // A pooled box can come round again while it is still listed. Listing it once keeps
    // StartGoodsShop from returning it to the pool twice.
    if (std::ranges::count(generateList, Ref(goodsBox->GetNode())) == 0) generateList.emplace_back(goodsBox->GetNode());
    // Clearing goodsBox marks the box as placed, so a further arrival event finds nothing to
    // place.
    storageStack.push_back(std::exchange(goodsBox, nullptr));
}

void GoodsStorageTrigger::OnTriggerEnter(Collider& other) {
    if (Player::Owns(other)) SwellShadow();
}

void GoodsStorageTrigger::OnTriggerStay(Collider& other) {
    // With a conveyor the stay arrives through GoodsAnimatorTrigger. Handling it here as well
    // would advance `time` twice for a player in both volumes.
    if (!animator) OnPadStay(other, *Sibling<Collider>());
}

void GoodsStorageTrigger::OnTriggerExit(Collider& other) {
    if (animator || !Player::Owns(other)) return;
    OnPadExit(other);
    RelaxShadow();
}

void GoodsStorageTrigger::OnPadStay(Collider& other, const Collider& volume) {
    if (!Player::Owns(other)) return;
    const Player& player = Player::Instance();
    const int carried = player.GetObjectCount();
    // With the default limit of 3, a player with two boxes may take another and one with three may
    // not. Empty hands may take one whatever type they report.
    const bool mayTake = carried == 0 || (player.GetTransportableObjectType() == trashType && carried < maxStackSize);
    // Full hands of boxes show the full-stack sign; hands full of anything else would just stand here.
    refusal.Tell(carried > 0 && player.GetTransportableObjectType() != trashType ? kEmptyHandsForBoxes : nullptr);

    // Boxes go to a player who has stopped here, not to one on the way across: hands full of them would keep the
    // player from whatever they were going to.
    if (!mayTake || storageStack.empty() || !Player::StoppedIn(volume)) {
        // Any failed condition starts the wait over, so the player has to stay stopped for the
        // whole stackSpan before each box, the first included.
        time = 0;
    } else if (time >= stackSpan) {
        time = 0;
        HandTopToPlayer(storageStack, trashType);
    } else {
        time += DeltaTime();
    }
}

void GoodsStorageTrigger::OnPadExit(Collider& other) {
    if (!Player::Owns(other)) return;
    time = 0;
    refusal.Forget();
    for (const Node& box : std::exchange(generateList, {})) {
        if (const Ref<BoxCollider> collider = box.Get<BoxCollider>()) collider->size = prevBoxColliderSize;
    }
}

// Passes the collider beside this component, so that stopping is judged in the conveyor's volume
// and not in the pad's.
void GoodsAnimatorTrigger::OnTriggerStay(Collider& other) { storage->OnPadStay(other, *Sibling<Collider>()); }

} // namespace VELMODEV
