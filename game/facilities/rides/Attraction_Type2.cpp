/*
 * Hands a served visitor to the start box, and later takes riders who are off the lift through the
 * exit walk, the slide and the release. Those last legs form a chain in which each tween's
 * completion starts the next, and a leg without a duration is passed over at once. Visitors and
 * the player share the chain through Rider and part only at the release.
 */
#include "game/facilities/rides/Attraction_Type2.h"

#include "engine/async/Wait.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/Facility.h"
#include "game/facilities/rides/Attraction_Type2_animcontroll.h"
#include "game/facilities/rides/OnTriggerEndBox.h"
#include "game/facilities/rides/OnTriggerStartBox.h"
#include "game/progression/tutorial/ProductionManager.h"

using namespace engine;

namespace VELMODEV {

void Attraction_Type2::OnCreate() {
    building = Sibling<Building>();
    attractionType2Animcontrol = Sibling<Attraction_Type2_animcontroll>();
    StartWalkLine = PositionsOf(startWalkLine);
    BuildLines();
    // Both boxes must be assigned before this runs, as they are dereferenced here to receive the
    // building and the ride.
    StartCol->building = EndCol->building = building;
    StartCol->attraction = EndCol->attraction = this;
}

int Attraction_Type2::Level() const { return building->_facility->SavedModel().level; }

void Attraction_Type2::AttractionType2_ServiceStart(VisitorUnit& visitor) {
    ProductionManager::Instance().Tutorial_Building(building->_facilityKey);
    // The box has one visitor slot, so another call replaces whoever is still in it.
    StartCol->_visitor = visitor;
}

void Attraction_Type2::LeaveVisitor(VisitorUnit& visitor) { building->LeaveVisitor(visitor); }

// The hold lasts a fixed three seconds and does not look at whether the upgrade is over.
Routine Attraction_Type2::WaitForGuestDuringUpgrade(Ref<VisitorUnit> visitor) {
    waitVisitor = visitor;
    co_await Delay(3);
    waitVisitor = nullptr;
}

void Attraction_Type2::LoopAttractionEnd(const Rider& rider) {
    // The pair is drawn before the walk is considered, because the slide needs it even when there
    // is no walk.
    const int pair = TakePair(Level());
    if (WalkTime <= 0) return Slide(rider, pair);

    rider.PoseWalking(building);
    rider.Follow(WalkLine(Level(), pair), {.seconds = WalkTime, .shape = PathShape::CatmullRom})
        .OnComplete([this, rider, pair] { Slide(rider, pair); });
}

void Attraction_Type2::Slide(const Rider& rider, int pair) {
    // With WalkTime and AttractTime both at 0, LoopAttractionEnd reaches Release within the same
    // call.
    if (AttractTime <= 0) return Release(rider);

    rider.PoseRiding(building);
    rider.Follow(RideLine(Level(), pair), {.seconds = AttractTime, .shape = PathShape::CatmullRom})
        .OnComplete([this, rider] { Release(rider); });
}

void Attraction_Type2::Release(const Rider& rider) {
    // PlayingDone needs a visitor, so the player has to branch off first.
    if (rider.IsPlayer()) return rider.ReleasePlayer();
    building->PlayingDone(rider.Visitor());
}

} // namespace VELMODEV
