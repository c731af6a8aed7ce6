/*
 * Makes a bin swallow what the player or a worker brings. The player's stack goes in through Dump,
 * started on entering and stopped by the flag that leaving sets, while a worker's stack goes in
 * through ClearAllTowel, which does not look at that flag. Both send each item through Swallow.
 * Goods boxes are refused with a message as long as the player stays.
 */
#include "game/facilities/upkeep/TrashBox.h"

#include "engine/async/Wait.h"
#include "engine/physics/Collider.h"
#include "game/characters/player/Player.h"
#include "game/characters/workers/MoveWorker.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Vibration.h"
#include "game/core/sound/SFX.h"
#include "game/core/sound/SoundManager.h"
#include "game/facilities/upkeep/TrashManager.h"
#include "game/ui/hud/UIMessege.h"

using namespace engine;

namespace VELMODEV {

void TrashBox::OnCreate() {
    TrashManager::Instance().trashBoxes.emplace_back(this);
    RememberShadowScale();
}

void TrashBox::OnTriggerEnter(Collider& other) {
    if (!Player::Owns(other)) return;
    SwellShadow();
    const TrashType kind = Player::Instance().GetTransportableObjectType();
    if (Takes(kind)) Dump(kind);
}

void TrashBox::OnTriggerStay(Collider& other) {
    if (!Player::Owns(other)) return;
    const Player& player = Player::Instance();
    const bool boxes = player.GetTransportableObjectType() == TrashType::GoodsBox && player.GetObjectCount() > 0;
    refusal.Tell(boxes ? kBoxesGoToStorage : nullptr);
}

void TrashBox::OnTriggerExit(Collider& other) {
    if (other.GetNode().layer != LayerNamed(playerLayer)) return;
    refusal.Forget();
    RelaxShadow();
    isStop = true;
}

Task TrashBox::Dump(TrashType kind) {
    Player& player = Player::Instance();
    isStop = false;
    // The stop flag is tested first, so GetObject takes nothing more from the player after the
    // exit.
    for (Ref<Node> item; !isStop && player.GetObjectCount() > 0 && player.GetObject(kind, item);) {
        if (kind != TrashType::Food) SoundManager::PlaySFXOneShot(SFX::SE_TowelThrow);
        Vibration::Vibrate();
        player.SetAnimState();
        // Waits for this item's move before taking the next, unlike ClearAllTowel, which starts a
        // move every 75 ms.
        co_await Swallow(item);
    }
}

Task TrashBox::ClearAllTowel(Ref<Node> trf, Ref<MoveWorker> worker) {
    while (trf->ChildCount() > 0 && !worker->trashStack.empty()) {
        SoundManager::PlaySFXOneShot(SFX::SE_TowelThrow);
        // The item has to be read before pop_back, since afterwards back() would be a different
        // one.
        Swallow(worker->trashStack.back());
        worker->trashStack.pop_back();
        co_await DelayMs(75);
    }
}

Task TrashBox::Swallow(Node& item) { return ExtensionMethods::MoveObject(item, GetNode().Position(), GetNode(), true); }

} // namespace VELMODEV
