/*
 * Takes each rider along two lines, a walk in and then the ride itself, and chains the legs
 * through the completion callbacks of the tweens. One pair number is drawn per boarding and picks
 * both lines, so a rider's ride line belongs to its walk line. Every boarding also clears
 * entranceOn for waitTime seconds while the rider moves on independently. A visitor's ride tween
 * is held in rides until it completes, which lets a scare stop and continue it. The player takes
 * the same two legs without scares and is not entered in rides.
 */
#include "game/facilities/rides/Attraction_Type1.h"

#include <algorithm>

#include "engine/async/Wait.h"
#include "engine/physics/Collider.h"
#include "game/characters/AnimStates.h"
#include "game/characters/player/Player.h"
#include "game/characters/visitors/VisitorAnimController.h"
#include "game/characters/visitors/VisitorUI.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/core/save/DataManager.h"
#include "game/core/save/User.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/Facility.h"

using namespace engine;

namespace VELMODEV {

namespace {

/// On these stages visitors stroll through the ride rather than slide.
bool IsWalkThrough() {
    const Stage stage = DataManager::user().SelectedStage;
    return stage == Stage::Stage2 || stage == Stage::Stage6;
}

// A visitor without a BoxCollider is left as it is.
void SetTouchable(const VisitorUnit& visitor, bool on) {
    if (const Ref<BoxCollider> collider = visitor.Sibling<BoxCollider>()) collider->SetEnabled(on);
}

} // namespace

void Attraction_Type1::OnCreate() {
    building = Sibling<Building>();
    BuildLines();
}

int Attraction_Type1::Level() const { return building->_facility->SavedModel().level; }

// The boarding methods start this and do not await it, so the rider sets off while the entrance is
// still shut.
Task Attraction_Type1::CoolDown() {
    entranceOn = false;
    // waitTime is in whole seconds and the delay in milliseconds: 3 becomes 3000. The token
    // belongs to cts, which OnDisable renews.
    co_await DelayMs(waitTime * 1000, cts.Token());
    entranceOn = true;
}

void Attraction_Type1::AttractionType1_ServiceStart(VisitorUnit& visitor) {
    constexpr int kClearOfTheLine = 1;
    CoolDown();
    visitor.GiveUpParkPlace();

    const int pair = TakePair(Level());
    // The visitor gives up its place in the line on reaching point 1 of the walk, not at the
    // moment of boarding.
    const auto freeSlot = [this, &visitor](int point) {
        if (point == kClearOfTheLine) building->LeaveVisitor(visitor);
    };
    const Rider rider(visitor);
    rider.PoseWalking(building);
    rider.Follow(WalkLine(Level(), pair), {.seconds = WalkTime, .onPoint = freeSlot})
        .OnComplete([this, &visitor, pair] { Ride(visitor, pair); });
}

// Second leg, entered when the walk completes. On walk-through stages the visitor keeps the
// walking pose set at boarding and has its collider on for the length of the ride.
void Attraction_Type1::Ride(VisitorUnit& visitor, int pair) {
    const Rider rider(visitor);
    if (IsWalkThrough()) {
        SetTouchable(visitor, true);
    } else {
        rider.PoseRiding(building);
    }

    const auto scareAt = [this, &visitor](int point) {
        // Scare markers come from Level_1_Attract at every level, so a longer line has no scares
        // past that list's end: with 8 markers, points 8 and up return here before the list is
        // indexed.
        if (point >= static_cast<int>(Level_1_Attract.size())) return;
        const Ref<Node>& marker = Level_1_Attract[point];
        if (std::ranges::count(eventPoint, marker) > 0) Scare(visitor, marker, rides.at(visitor));
    };
    rides[visitor] = Slide(rider, pair, scareAt).OnComplete([this, &visitor] {
        // The collider goes off under the same condition that turned it on, and the visitor's
        // entry is gone before PlayingDone is told.
        rides.erase(visitor);
        if (IsWalkThrough()) SetTouchable(visitor, false);
        building->PlayingDone(visitor);
        building->_facility->MaintenanceSystem_Start();
    });
}

// AttractTime needs an entry for each level in use, since at() throws for one that is missing.
// Without onPoint the ride has no scares, which is how the player's ride calls it.
tween::Tween Attraction_Type1::Slide(const Rider& rider, int pair, std::function<void(int)> onPoint) {
    return rider.Follow(RideLine(Level(), pair), {.seconds = AttractTime.at(Level()),
                                                  .shape = PathShape::CatmullRom,
                                                  .pitches = true,
                                                  .onPoint = std::move(onPoint)});
}

// The arguments are handles taken by value because the coroutine runs on after the callback that
// started it has returned.
Task Attraction_Type1::Scare(Ref<VisitorUnit> visitor, Ref<Node> point, tween::Tween ride) {
    const Ref<GhostZonePannel> panel = point->Get<GhostZonePannel>();
    if (panel) panel->Play();
    ride.Pause();
    visitor->_visitorUI->SurpriseEmotion();
    visitor->visitorAnimCont->SetAnim(VisitorAnimState::isScare, building);
    // The tween stands still meanwhile, so each scare lengthens the ride: 10 seconds with two
    // separate scares come to about 15.
    co_await RealDelay(2.5f);

    if (panel) panel->BackPlay();
    Rider(visitor).PoseWalking(building);
    ride.Resume();
}

void Attraction_Type1::AttractionType1_ServiceStart(Player& player) {
    CoolDown();
    player.PlayerRideAttraction(true);

    const int pair = TakePair(Level());
    const Rider rider = Rider::ThePlayer();
    rider.PoseWalking(building);
    rider.Follow(WalkLine(Level(), pair), {.seconds = WalkTime}).OnComplete([this, rider, pair] {
        rider.PoseRiding(building);
        // isPlayerRiding is cleared before the player is released, and only once the second leg is
        // over.
        Slide(rider, pair).OnComplete([this, rider] {
            building->isPlayerRiding = false;
            rider.ReleasePlayer();
        });
    });
}

} // namespace VELMODEV
