/*
 * Tracks whether the player stands on the serve pad and draws the pad to match. Entering and
 * leaving flip the flag and go through TriggerSet, which also hides the pad when staff are hired
 * or nothing is built. While the pad is limited, staying on it reports why the player's hands are
 * unfit for the job.
 */
#include "game/facilities/hub/ServeTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "game/characters/player/Player.h"
#include "game/core/save/StageData.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/StaffController.h"
#include "game/ui/hud/UIMessege.h"

using namespace engine;

namespace VELMODEV {

void ServeTrigger::OnCreate() {
    _col = Sibling<Collider>();
    // The hub learns of its pad in the create step, so that the facility's check in the start step
    // finds it.
    _building->serveTrigger = this;
}

void ServeTrigger::OnTriggerEnter(Collider& other) {
    if (other.GetNode().layer != LayerNamed("Player")) return;
    isTrigger = true;
    TriggerSet();
}

void ServeTrigger::OnTriggerStay(Collider& other) {
    if (other.GetNode().layer != LayerNamed("Player")) return;
    // Litter is picked up in passing: the player may not know what they hold, nor where it goes.
    refusal.Tell(limit ? WhyHandsTakeNoPhotos(Player::Instance().GetTransportableObjectType()) : nullptr);
}

void ServeTrigger::OnTriggerExit(Collider& other) {
    if (other.GetNode().layer != LayerNamed("Player")) return;
    // Walking off gives up a service that is half done: the gauge and the hub's timer go back to
    // zero together.
    if (_building->_staffController) {
        _building->_staffController->ResetGauge();
        _building->timer = 0;
    }
    isTrigger = false;
    refusal.Forget();
    TriggerSet();
}

void ServeTrigger::TriggerSet() {
    const bool staffed = _building->_buildingData->HireStaff;
    if (staffed) _col->SetEnabled(false);
    triggerImg->sprite = isTrigger ? triggerOnSpr : triggerOffSpr;
    GetNode().SetActive(!staffed && _building->isBuilt());
}

// `isTrigger` is left alone, so a player who is still on the pad counts again as soon as the limit
// is lifted.
void ServeTrigger::Limit(bool limited) {
    limit = limited;
    triggerImg->color = limited ? Color{1, 0, 0, 1} : kWhite;
}

} // namespace VELMODEV
