/*
 * Lets the player hand goods boxes back by standing on a pad. Entering with boxes starts a loop
 * that takes the carried stack one box at a time; entering with food or litter starts nothing.
 * Staying keeps the refusal message up to date, and leaving raises the stop flag that the loop
 * tests between boxes.
 */
#include "game/facilities/shops/StorageRetrun.h"

#include "engine/async/Wait.h"
#include "engine/physics/Collider.h"
#include "game/characters/carrying/ObjShaker.h"
#include "game/characters/carrying/PlayerObjectTransportation.h"
#include "game/characters/player/Player.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/sound/SFX.h"
#include "game/core/sound/SoundManager.h"
#include "game/facilities/WorkerManager.h"
#include "game/ui/hud/UIMessege.h"

using namespace engine;

namespace VELMODEV {

void StorageRetrun::OnTriggerEnter(Collider& other) {
    if (other.GetNode().layer != LayerNamed(player)) return;
    const Player& carrier = Player::Instance();
    if (!carrier._isCarriage) return;
    if (!carrier.objShaker->isGoods) return;

    carrier.GetNode().FaceTowards(WorkerManager::Instance().TargetNavigationPosition(GetNode().Position()));
    TakeBoxes();
}

void StorageRetrun::OnTriggerStay(Collider& other) {
    if (other.GetNode().layer != LayerNamed(player)) return;
    // The pad takes back boxes only: food goes to the tables and litter to a bin.
    const Player& carrier = Player::Instance();
    refusal.Tell(carrier._isCarriage && !carrier.objShaker->isGoods ? kOnlyBoxesGoBack : nullptr);
}

void StorageRetrun::OnTriggerExit(Collider& other) {
    if (other.GetNode().layer != LayerNamed(player)) return;
    isStop = true;
    refusal.Forget();
}

Task StorageRetrun::TakeBoxes() {
    Player& carrier = Player::Instance();
    PlayerObjectTransportation& hands = *carrier._transportation;
    // The last exit left the flag set, so without this reset the loop would take nothing on a
    // second visit.
    isStop = false;
    while (!isStop && !hands._objStack.Empty()) {
        SoundManager::PlaySFXOneShot(SFX::SE_CollectTube);
        ExtensionMethods::MoveObject(hands._objStack.Pop(), GetNode().Position(), GetNode(), true);
        hands.UpdateQueue();
        carrier.SetAnimState();
        // Sets the pace: four boxes take about 300 ms, and a player who leaves during a pause
        // keeps the rest.
        co_await DelayMs(75);
    }
}

} // namespace VELMODEV
