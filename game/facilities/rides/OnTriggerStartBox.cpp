/*
 * Boards one rider as an empty seat enters the trigger volume. EnterVisitor picks the player or
 * the assigned visitor, Board walks them along the attraction's start line, and TakeSeat poses and
 * seats them and frees the visitor's slot. An upgrade cuts the walk short. With a car controller
 * set, entering cars only reset its counter, and it decides who boards.
 */
#include "game/facilities/rides/OnTriggerStartBox.h"

#include <algorithm>

#include "engine/async/Wait.h"
#include "engine/physics/Collider.h"
#include "game/characters/AnimStates.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/UIJoystick.h"
#include "game/characters/visitors/VisitorAnimController.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/core/save/DataManager.h"
#include "game/core/save/User.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/Facility.h"
#include "game/facilities/rides/Attraction_Type2.h"
#include "game/facilities/rides/Attraction_Type2_MultiVisitor.h"
#include "game/facilities/rides/Attraction_Type2_animcontroll.h"
#include "game/progression/tutorial/ProductionManager.h"

using namespace engine;

namespace VELMODEV {

void OnTriggerStartBox::OnStart() {
    isMultivisitorOn = static_cast<bool>(multiVisitor);
    stage = IntOf(DataManager::user().SelectedStage);
}

void OnTriggerStartBox::OnTriggerEnter(Collider& other) {
    isFirstVisitorComplete = true;
    currentSeatPoint = other.GetNode();
    // A player who asked for a ride and then walked off would otherwise hold up every breakdown.
    if (!building->isPlayerTriggerOn && !Player::Instance().playerAllStop) building->isPlayerRiding = false;

    if (isMultivisitorOn) return multiVisitor->ResetCounter();
    EnterVisitor(other.GetNode());
}

void OnTriggerStartBox::OnTriggerExit(Collider& other) {
    // Seats can overlap in the box, so only the one that entered last may clear the state when it
    // leaves.
    if (currentSeatPoint != &other.GetNode()) return;
    isFirstVisitorComplete = false;
    currentSeatPoint = nullptr;
    if (multiVisitor) multiVisitor->ResetCounter();
}

bool OnTriggerStartBox::IsPlayerWaiting() const {
    // One who is walking off the pad as the car comes is not taken; the next car takes them if they stop again.
    return building->isPlayerRiding && building->isPlayerTriggerOn && !Player::Instance().playerAllStop &&
           UIJoystick::Instance().Stopped();
}

const Markers& OnTriggerStartBox::ShownSeats() const {
    const auto [level, index] = building->_facility->ShownModel();
    return attraction->attractionType2Animcontrol->SearchSeat(level, index);
}

void OnTriggerStartBox::EnterVisitor(Node& seat) {
    const Markers& seats = ShownSeats();
    const auto place = std::ranges::find(seats, Ref(seat));
    // Nobody boards a seat that isn't among the shown model's, one that already carries something,
    // or while another rider is still walking, since sitIndex and walk hold just one boarding at a
    // time.
    if (place == seats.end() || seat.ChildCount() > 0 || IsBoarding()) return;

    sitIndex = place - seats.begin();
    // A waiting player goes before the visitor, who keeps their turn for a later seat. During an
    // upgrade no visitor starts to board.
    if (IsPlayerWaiting()) {
        Player::Instance().PlayerRideAttraction(true);
        Board(Rider::ThePlayer());
    } else if (_visitor && !building->isUpgrade) {
        Board(Rider(_visitor));
    }
}

void OnTriggerStartBox::Board(const Rider& rider) {
    const bool hurried = ProductionManager::Instance().tutorialOrder < TutorialOrder::Build_Attraction02;
    // Before that tutorial step the walk takes 0.7 of the time, so a StartTime of 2 gives 1.4
    // seconds.
    const float seconds = attraction->StartTime * (hurried ? 0.7f : 1.0f);
    // Without walking time the rider sits at once and `walk` is never started.
    if (seconds <= 0) return TakeSeat(rider);

    rider.PoseWalking(building);
    walk = rider.Follow(attraction->StartWalkLine, {.seconds = seconds}).OnComplete([this, rider] { TakeSeat(rider); });
    HurryOnUpgrade();
}

Routine OnTriggerStartBox::HurryOnUpgrade() {
    // Wakes when the walk ends or an upgrade begins, whichever is first. In the second case
    // completing the walk seats the rider through its OnComplete.
    co_await Until([this] { return !IsBoarding() || building->isUpgrade; });
    walk.Complete();
}

void OnTriggerStartBox::TakeSeat(const Rider& rider) {
    if (const Ref<VisitorUnit> visitor = rider.Visitor()) {
        const bool handsUp = stage == IntOf(Stage::Stage2);
        visitor->visitorAnimCont->SetAnim(handsUp ? VisitorAnimState::isSitRideHandsUp : VisitorAnimState::isSliding,
                                          building);
        // This empties _visitor, so the code below relies on the local reference.
        LeaveVisitor();
        if (building->isUpgrade) attraction->WaitForGuestDuringUpgrade(visitor);
    } else {
        Player::Instance().SetAnim(PlayerAnimState::isAttractSitting);
    }
    // The seats are looked up again here: a rider who set off for seat 2 gets seat 2 of the model
    // shown now, which must have that many seats.
    rider.SitOn(ShownSeats().at(sitIndex));
    building->_facility->MaintenanceSystem_Start();
}

void OnTriggerStartBox::LeaveVisitor() {
    // The field is cleared before the building is told, so a second call finds nobody and frees
    // nothing twice.
    const Ref<VisitorUnit> visitor = std::exchange(_visitor, nullptr);
    if (!visitor) return;
    building->LeaveVisitor(visitor);
    visitor->GiveUpParkPlace();
}

} // namespace VELMODEV
