/*
 * Picks the lift animator and the seats that belong to a level and variant, and runs the lift
 * through its "Speed" parameter. The building's own animator and the lift's take turns: starting
 * the lift disables the former, and stopping it for dirt enables it again. For a model switch,
 * BringVisitor must run first and ReturnVisitor after it, with VisitorTranforms holding the riders
 * in between.
 */
#include "game/facilities/rides/Attraction_Type2_animcontroll.h"

#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/BuildingAnimController.h"
#include "game/facilities/hub/Facility.h"
#include "game/facilities/rides/Rider.h"
#include "game/progression/tutorial/ProductionManager.h"

using namespace engine;

namespace VELMODEV {

void Attraction_Type2_animcontroll::OnCreate() {
    _building = Sibling<Building>();
    anim = Sibling<Animator>();
}

Ref<Animator> Attraction_Type2_animcontroll::SearchAnim(int level, int index) {
    if (level == 1) return lv1_playanimator.at(index);
    // Any level other than 1 or 2 falls back to the level 0 lift, where the index plays no part.
    return level == 2 ? lv2_playanimator.at(index) : lv0_playanimator;
}

Markers& Attraction_Type2_animcontroll::SearchSeat(int level, int index) {
    return OneOf(level, lv0_liftseat_A, OneOf(index, lv1_liftseat_A, lv1_liftseat_B, lv1_liftseat_c),
                 OneOf(index, lv2_liftseat_A, lv2_liftseat_B, lv2_liftseat_c));
}

Ref<Animator> Attraction_Type2_animcontroll::currentanim() {
    const auto [level, index] = _building->_facility->SavedModel();
    return SearchAnim(level, index);
}

Markers& Attraction_Type2_animcontroll::currentseat() {
    const auto [level, index] = _building->_facility->SavedModel();
    return SearchSeat(level, index);
}

void Attraction_Type2_animcontroll::Attraction_Type2_LoopStart() {
    // The handover between animators runs on the first start, and again after LiftDirty or
    // ReturnVisitor has set the flag. Other calls only refresh the speed.
    if (std::exchange(first, false)) {
        for (Node& object : offObject) object.SetActive(false);
        anim->SetEnabled(false);
        currentanim()->SetEnabled(true);
    }
    const bool hurried = ProductionManager::Instance().tutorialOrder < TutorialOrder::Build_Attraction02;
    currentanim()->SetFloat("Speed", hurried ? 1.5f : 1.0f);
}

void Attraction_Type2_animcontroll::Attraction_Type2_LiftDirty() {
    first = true;
    // The lift's animator stays enabled at speed 0, so its pose and its place in the clip are
    // kept.
    currentanim()->SetFloat("Speed", 0);
    anim->SetEnabled(true);
    _building->_buildingAnimController->SetAnim(BuildingAnimState::Broken);
}

void Attraction_Type2_animcontroll::SitPlay() {
    Animator& lift = currentanim();
    // startTime is a normalized time, as BringVisitor records it: 0.25 resumes a quarter of the
    // way through the clip.
    lift.Play(lift.CurrentClip().name, _building->_facility->startTime);
}

void Attraction_Type2_animcontroll::BringVisitor(bool preview) {
    Facility& facility = _building->_facility;
    const auto [level, index] = facility.SwitchingModel(preview);
    facility.startTime = SearchAnim(level, index)->NormalizedTime();
    for (const Node& seat : SearchSeat(level, index)) {
        const Ref<Node> rider = seat.ChildCount() > 0 ? Ref(seat.Child(0)) : nullptr;
        if (rider) rider->SetParent(nullptr);
        // Empty seats are stored as null to keep the positions aligned: riders in seats 0 and 2
        // give rider, null, rider, and the second returns to seat 2.
        VisitorTranforms.push_back(rider);
    }
}

void Attraction_Type2_animcontroll::ReturnVisitor(bool preview) {
    const auto [level, index] = _building->_facility->SwitchingModel(preview);
    // Taking the list out leaves it empty, so the next BringVisitor counts from seat 0 again.
    const Markers riders = std::exchange(VisitorTranforms, {});
    for (std::size_t seat = 0; seat < riders.size(); ++seat) {
        if (!riders[seat]) continue;
        // The model switched to needs a seat at every occupied index, or at() throws.
        riders[seat]->SetParent(SearchSeat(level, index).at(seat));
        riders[seat]->ResetLocalPose();
    }
    // The switched model has its own animator, so the handover has to be run anew.
    first = true;
    Attraction_Type2_LoopStart();
}

} // namespace VELMODEV
