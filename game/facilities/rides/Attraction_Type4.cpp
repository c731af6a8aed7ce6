/*
 * Runs a seated group ride: visitors fill the seats in order of arrival, the last free seat starts
 * the ride, and they are sent off one by one. attractionStatus goes from Entrance to Playing to
 * Exit, and the next group's first entrance sets it back. A visitor's position in Visitors is also
 * its seat, both at boarding and when a model switch reseats the group. Towels dropped at the ride
 * are tracked separately, and whether any remain decides if the building counts as dirty.
 */
#include "game/facilities/rides/Attraction_Type4.h"

#include <algorithm>

#include "engine/navigation/NavAgent.h"
#include "game/characters/AnimStates.h"
#include "game/characters/carrying/Trashes.h"
#include "game/characters/visitors/NavMeshAreaMaskModifier.h"
#include "game/characters/visitors/VisitorAnimController.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/core/save/DataManager.h"
#include "game/core/save/User.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/PooledItems.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/BuildingAnimController.h"
#include "game/facilities/hub/Facility.h"
#include "game/facilities/upkeep/MaintenanceSystem.h"
#include "game/progression/tutorial/ProductionManager.h"

using namespace engine;

namespace VELMODEV {

namespace {

using enum FacilityKeys;

bool IsTowerOrRoller02(FacilityKeys key) { return key == KidsDropTower01 || key == KidsDropTower02 || key == Roller02; }

// Two stages have rides that are ridden in a second sitting pose.
VisitorAnimState WaitingPose(Stage stage, FacilityKeys key) {
    // On Stage6 the towers and Roller02 get the second pose, and on Stage2 everything except them.
    // Roller02 therefore waits in isSitStandardStay on Stage6 but in isSitting on Stage2.
    const bool second =
        (stage == Stage::Stage6 && IsTowerOrRoller02(key)) || (stage == Stage::Stage2 && !IsTowerOrRoller02(key));
    return second ? VisitorAnimState::isSitStandardStay : VisitorAnimState::isSitting;
}

VisitorAnimState RidingPose(Stage stage, FacilityKeys key) {
    // The KidsRide test is a range over the enum's order, so a key inserted between KidsRide01 and
    // KidsRide03 would join it.
    const bool handsUp = (stage == Stage::Stage6 && ((key >= KidsRide01 && key <= KidsRide03) || key == Roller02)) ||
                         (stage == Stage::Stage2 && !IsTowerOrRoller02(key));
    return handsUp ? VisitorAnimState::isSitRideHandsUp : VisitorAnimState::isSliding;
}

} // namespace

void Attraction_Type4::OnCreate() { building = Sibling<Building>(); }

// Replaces the building's waiting limit with the seat count and corrects the park's capacity to
// match. With a limit of 4 and 6 seats, capacity rises by 2, and by 6 more if the ride is built
// and riders leave the line. An empty _maximumPeople keeps the building's own limit.
void Attraction_Type4::OnStart() {
    if (_maximumPeople.empty()) return;
    int& capacity = FacilityManager::Instance().maximumUserCount;
    // This needs the old limit, so it must come before the assignment below.
    capacity += SeatCount() - building->_maxWaitingVisitor;
    building->_maxWaitingVisitor = SeatCount();
    // Riders who leave the line free their places in it, so the seats count on top of the line.
    if (building->isBuilt() && building->RidersLeaveTheLine()) capacity += SeatCount();
}

int Attraction_Type4::SeatCount() const {
    if (_maximumPeople.empty()) return building->_maxWaitingVisitor;
    // A saved level below zero uses the first entry.
    return _maximumPeople.at(std::max(building->_facility->SavedModel().level, 0));
}

bool Attraction_Type4::IsMaxVisitor() const {
    // Until the last rider is off, a newcomer would sit on a seat still taken and be sent off with this group.
    const bool underWay = attractionStatus != AttractionStatus::Entrance && !Visitors.empty();
    return underWay || std::ssize(Visitors) >= building->_maxWaitingVisitor;
}

Ref<Animator> Attraction_Type4::SearchAnim(int level, int index) {
    if (level == 1) return lv1_playanimator.at(index);
    return level == 2 ? lv2_playanimator.at(index) : lv0_playanimator;
}

Markers& Attraction_Type4::SearchSeat(int level, int index) {
    return OneOf(level, lv0_liftseat_A, OneOf(index, lv1_liftseat_A, lv1_liftseat_B, lv1_liftseat_C),
                 OneOf(index, lv2_liftseat_A, lv2_liftseat_B, lv2_liftseat_C));
}

// Goes by the saved model, whereas the two model switch methods below ask the facility for the
// model involved.
Ref<Animator> Attraction_Type4::CurrentAnim() {
    const auto [level, index] = building->_facility->SavedModel();
    return SearchAnim(level, index);
}

Markers& Attraction_Type4::CurrentSeat() {
    const auto [level, index] = building->_facility->SavedModel();
    return SearchSeat(level, index);
}

void Attraction_Type4::AllVisitors_AnimStateChange(VisitorAnimState animState) {
    for (const VisitorUnit& visitor : Visitors) visitor.visitorAnimCont->SetAnim(animState, building);
}

void Attraction_Type4::VsitiorAnimSet() {
    const bool second =
        DataManager::user().SelectedStage == Stage::Stage2 && !IsTowerOrRoller02(building->_facilityKey);
    if (building->isPlay) {
        AllVisitors_AnimStateChange(second ? VisitorAnimState::isSitRideHandsUp : VisitorAnimState::isSliding);
    } else {
        AllVisitors_AnimStateChange(second ? VisitorAnimState::isSitStandardStay : VisitorAnimState::isSitting);
    }
}

// Seats the visitor at once, with no walk, so everyone in Visitors is on a seat.
void Attraction_Type4::Attraction_Entrance(VisitorUnit& visitor) {
    attractionStatus = AttractionStatus::Entrance;
    Visitors.emplace_back(visitor);
    // Attraction_Exit undoes both this mask change and the disabled agent; the two methods have to
    // stay in step.
    visitor.navmodifier->AddAreaToMask(Areas::NotWalkable);
    visitor.navMeshAgent->SetEnabled(false);

    // The limit is refreshed first because IsMaxVisitor compares against it, and the level may
    // have changed since the last boarding.
    building->_maxWaitingVisitor = SeatCount();
    building->isPlay = IsMaxVisitor();
    // The visitor leaves the line either here or in Attraction_Exit, as RidersLeaveTheLine
    // decides.
    if (building->RidersLeaveTheLine()) building->LeaveVisitor(visitor);

    // The visitor is already in the list, so its seat is the size less one: the third to arrive
    // takes seat 2.
    Rider(visitor).SitOn(CurrentSeat().at(Visitors.size() - 1));
    visitor.visitorAnimCont->SetAnim(WaitingPose(DataManager::user().SelectedStage, building->_facilityKey), building);
    // The status is Entrance here, so only the count matters: with 4 seats, the fourth visitor
    // starts the ride.
    if (IsMaxVisitor()) StartRide();
}

void Attraction_Type4::StartRide() {
    attractionStatus = AttractionStatus::Playing;
    AllVisitors_AnimStateChange(RidingPose(DataManager::user().SelectedStage, building->_facilityKey));
    building->_buildingAnimController->SetAnim(BuildingAnimState::Attract);
    // The timer gets a pointer to the live list, the same one that Attraction_Exit shrinks.
    building->FacilityUsingTimerTogether(building->attractionUsingTimer, &Visitors);
}

// Called once for each visitor, with the spot where that visitor is to stand.
void Attraction_Type4::Attraction_Exit(VisitorUnit& visitor, Vec3 pos) {
    // Only the first to leave triggers the group's shared steps, and it does so while the list is
    // still complete.
    if (attractionStatus != AttractionStatus::Exit) BeginExit();
    // During an upgrade, and for the SnackShop at any time, the animators are left as they are.
    // Otherwise control goes back from the ride model to the building's own animator.
    if (!building->isUpgrade && building->_facilityKey != FacilityKeys::SnackShop) {
        CurrentAnim()->SetEnabled(false);
        Sibling<Animator>()->SetEnabled(true);
    }

    visitor.navmodifier->RemoveAreaFromMask(Areas::NotWalkable);
    // The visitor is off the seat and at its final position before the agent is enabled, so
    // navigation begins from pos.
    Rider(visitor).StandUp();
    visitor.GetNode().SetPosition(pos);
    visitor.navMeshAgent->SetEnabled(true);
    if (!building->RidersLeaveTheLine()) building->LeaveVisitor(visitor);

    // Removal is by identity. isPlay stays set until the last rider is off, and the visitor gets
    // its next order only once it is out of the group.
    std::erase(Visitors, &visitor);
    if (Visitors.empty()) building->isPlay = false;
    visitor.NextOrder();
}

void Attraction_Type4::BeginExit() {
    // Up to and including the Maintenance_Attraction01 step, a finished ride does not start
    // maintenance.
    if (ProductionManager::Instance().tutorialOrder > TutorialOrder::Maintenance_Attraction01) {
        building->_facility->MaintenanceSystem_Start();
    }
    attractionStatus = AttractionStatus::Exit;
    CheerSome(Visitors);
    AllVisitors_AnimStateChange(VisitorAnimState::isSliding);
}

void Attraction_Type4::TrashPlacement() {
    CreateTrash();
    DirtyCheck();
}

void Attraction_Type4::CreateTrash() {
    const Ref<VELMODEV::Trashes> towel = DropTowel(trashKey, trashPoint, GetNode().Position());
    // DropTowel may yield nothing, and the list then stays unchanged.
    if (!towel) return;
    towel->ResetTrash(this, nullptr, nullptr);
    Trashes.push_back(towel);
}

void Attraction_Type4::GetTrash(VELMODEV::Trashes& towel) {
    // A towel that is not in the list changes nothing, and the building is checked again only when
    // the last one is gone.
    if (std::erase(Trashes, &towel) > 0 && Trashes.empty()) DirtyCheck();
}

// Derives the animation and isNeedClear from the towel list alone, so it can be called again at
// any time. The upkeep object is optional and is told only when no towels are left.
void Attraction_Type4::DirtyCheck() {
    const bool clean = Trashes.empty();
    building->_buildingAnimController->SetAnim(clean ? BuildingAnimState::Idle : BuildingAnimState::Dirty);
    building->isNeedClear = !clean;
    if (const Ref<MaintenanceSystem> upkeep = building->_facility->_maintenanceSystem; upkeep && clean) {
        upkeep->Off_CleanObj();
    }
}

// Records how far the model's clip has run and detaches the riders, so that they are not children
// of a model being switched. ReturnVisitor must follow to seat them again.
void Attraction_Type4::BringVisitor(bool preview) {
    Facility& facility = building->_facility;
    const auto [level, index] = facility.SwitchingModel(preview);
    facility.startTime = SearchAnim(level, index)->NormalizedTime();
    for (const VisitorUnit& visitor : Visitors) visitor.GetNode().SetParent(nullptr);
}

void Attraction_Type4::ReturnVisitor(bool preview) {
    const auto [level, index] = building->_facility->SwitchingModel(preview);
    for (std::size_t seat = 0; seat < Visitors.size(); ++seat) {
        // Places are handed out by list position, so the model needs at least as many seats as
        // there are riders.
        Rider(Visitors[seat]).SitOn(SearchSeat(level, index).at(seat));
    }
    // The ride comes out of the switch with no cleaning due, and its towels go back to the pool.
    building->isNeedClear = false;
    ReturnAllToPool(Trashes);
}

} // namespace VELMODEV
