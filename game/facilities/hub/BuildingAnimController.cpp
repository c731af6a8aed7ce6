/*
 * Runs two animators for one facility: its own, driven by the "State" and "Level" parameters, and
 * that of the ride model on view. When a type 3 or type 4 ride starts, the facility's animator is
 * switched off and the model's clip takes over; parking the model reverses this.
 * AnimControllerInit has to come first, since the rest works from the hub, key and record it
 * stores. The model's animator is looked up through the ride part and kept in _ChildAnimator,
 * which the speed calculation then uses.
 */
#include "game/facilities/hub/BuildingAnimController.h"

#include "game/core/save/DataManager.h"
#include "game/core/save/StageData.h"
#include "game/core/save/User.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/Facility.h"
#include "game/facilities/rides/Attraction_Type2_animcontroll.h"
#include "game/facilities/rides/Attraction_Type3.h"
#include "game/facilities/rides/Attraction_Type4.h"
#include "game/progression/tutorial/ProductionManager.h"

using namespace engine;

namespace VELMODEV {

namespace {

void Resume(Animator& model, float phase) {
    model.SetEnabled(true);
    model.Play(model.CurrentClip().name, phase);
}

} // namespace

// Takes the using time before Attract overwrites it on the hub. A second call after a shortened
// ride would make the short time the new base.
void BuildingAnimController::AnimControllerInit(Building& hub) {
    building = hub;
    key = hub._facilityKey;
    buildingData = hub._buildingData;
    prevTimer = hub.attractionUsingTimer;
}

void BuildingAnimController::SetAnim(BuildingAnimState state) {
    if (state == BuildingAnimState::Birth) return anim->Play("Birth");

    // Idle leaves the ride model as it is. Dirty and Broken park it, except on type 1 and type 2
    // rides.
    if (key != FacilityKeys::SnackShop && state != BuildingAnimState::Idle) {
        if (state == BuildingAnimState::Attract) {
            if (building->_attraction_type3 || building->_attraction_type4) StartRideModel();
        } else if (!building->_attraction_type1 && !building->_attraction_type2) {
            ParkRideModel();
        }
    }
    // Killing the pending call first means that of several quick requests the latest one sets the
    // parameter. Broken, for example, is written as 4.
    tween.Kill();
    tween = tween::DelayedCall(*this, 0, [this, state] { anim->SetFloat("State", static_cast<float>(state)); });
}

void BuildingAnimController::SetLevel(int level) { anim->SetFloat("Level", static_cast<float>(level)); }

void BuildingAnimController::StartRideModel() {
    anim->SetEnabled(false);
    // The lookup also fills _ChildAnimator, which Attract needs on the next line.
    Resume(GetChildAnimator(buildingData->Level, buildingData->ModelingIndex), 0);
    Attract();
}

void BuildingAnimController::ParkRideModel() {
    anim->SetEnabled(true);
    const Ref<Animator> model = GetChildAnimator(buildingData->Level, buildingData->ModelingIndex);
    if (model && model->GetNode().IsActive()) HoldFirstPose(model);
}

void BuildingAnimController::HoldFirstPose(Animator& model) {
    model.Play(kPlayState);
    model.SetEnabled(false);
}

void BuildingAnimController::Attract() {
    const bool hurried = ProductionManager::Instance().tutorialOrder <= TutorialOrder::Maintenance_Attraction01;
    const bool kidsRide = key >= FacilityKeys::KidsRide01 && key <= FacilityKeys::KidsDropTower02;
    const bool playsTwice = !hurried && kidsRide && DataManager::user().SelectedStage <= Stage::Stage3;

    building->attractionUsingTimer = hurried ? prevTimer / 2 : prevTimer;
    const float length = _ChildAnimator->CurrentClip().length * (playsTwice ? 2.0f : 1.0f);
    _ChildAnimator->speed = length / building->attractionUsingTimer;
}

Ref<Animator> BuildingAnimController::GetChildAnimator(int level, int index) {
    if (building->_attraction_type4) {
        _ChildAnimator = building->_attraction_type4->SearchAnim(level, index);
    } else if (building->_attraction_type3) {
        _ChildAnimator = building->_attraction_type3->SearchAnim(level, index);
    } else if (building->_attraction_type2_Lift_anim) {
        _ChildAnimator = building->_attraction_type2_Lift_anim->SearchAnim(level, index);
    }
    // A negative level has no model to look in, and the index is checked against the variants of
    // that level before use.
    if (!_ChildAnimator && level >= 0) {
        const Facility& facility = building->_facility;
        const int shown = facility.GetCurrentModelingIndex(level);
        if (shown < facility.VariantCount(level)) _ChildAnimator = facility.Model({level, shown}).Get<Animator>();
    }
    return _ChildAnimator;
}

void BuildingAnimController::Upgrade(int index, bool preview) {
    const Ref<Attraction_Type3> groupRide = building->_attraction_type3;
    if (key == FacilityKeys::SnackShop) return;
    if (!building->_attraction_type2 && !groupRide && !building->_attraction_type4) return;

    Animator& model = GetChildAnimator(building->_facility->SwitchingModel(preview).level, index);
    anim->SetEnabled(groupRide && groupRide->attractionStatus == AttractionStatus::Entrance);
    // A type 3 ride that is not under way waits in its first pose; the other cases go on from the
    // facility's startTime.
    if (groupRide && groupRide->attractionStatus != AttractionStatus::Playing) return HoldFirstPose(model);

    Resume(model, building->_facility->startTime);
    if (groupRide) model.speed = model.CurrentClip().length / building->attractionUsingTimer;
    if (building->_attraction_type4) Attract();
}

// Needs a type 4 ride on the hub. With 3 visitors in 4 seats the model is held; with all seats
// taken it is left alone.
void BuildingAnimController::UpgradeAfter() {
    Attraction_Type4& ride = building->_attraction_type4;
    if (key == FacilityKeys::SnackShop || ride.attractionStatus == AttractionStatus::Playing) return;
    if (ride.Visitors.size() < ride.CurrentSeat().size()) HoldFirstPose(ride.CurrentAnim());
}

} // namespace VELMODEV
