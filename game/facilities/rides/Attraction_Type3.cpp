#include "game/facilities/rides/Attraction_Type3.h"

#include <algorithm>

#include "engine/async/Wait.h"
#include "game/characters/AnimStates.h"
#include "game/characters/player/Player.h"
#include "game/characters/visitors/VisitorAnimController.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/core/save/StageData.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/Facility.h"
#include "game/ui/hud/UIMessege.h"

using namespace engine;

namespace VELMODEV {

void Attraction_Type3_AnimControll::Init(Attraction_Type3& ride) {
    attraction = ride;
    animator = Sibling<Animator>();
}

void Attraction_Type3_AnimControll::AttractionAnimPlay() {
    animator->SetEnabled(true);
    // A ride model's one state is its ride clip, and the using time is above zero: the speed is never 0 nor infinite.
    animator->speed = animator->CurrentClip().length / attraction->AttractionUsingTimer();
    animator->Play(animator->CurrentClip().name);
}

void Attraction_Type3_AnimControll::AttractionAnimEnd() { attraction->Attraction_Exit(); }

void Attraction_Type3_AnimControll::OnAnimationEvent(std::string_view name) {
    if (name == kEndEvent) AttractionAnimEnd();
}

void Attraction_Type3::OnCreate() {
    building = Sibling<Building>();
    anim = Sibling<Animator>();
    entranceLine = PositionsOf(Entrance_WalkLine);
    exitLine = PositionsOf(Exit_WalkLine);
    for (int level = 0; level <= BuildingData::kTopLevel; ++level) {
        for (Attraction_Type3_AnimControll& controller : ControllersOf(level)) controller.Init(*this);
    }
}

void Attraction_Type3::OnStart() {
    ApplySeatCount();
    if (building->isBuilt() && building->RidersLeaveTheLine()) {
        FacilityManager::Instance().maximumUserCount += building->_maxWaitingVisitor;
    }
}

void Attraction_Type3::ApplySeatCount() {
    building->_maxWaitingVisitor = _maximumPeople.at(std::max(building->_facility->SavedModel().level, 0));
}

bool Attraction_Type3::IsMaxVisitor() const {
    return closedEarly || std::ssize(entranceVisitorList) >= building->_maxWaitingVisitor;
}

float Attraction_Type3::AttractionUsingTimer() const { return building->attractionUsingTimer; }

Attraction_Type3::Controllers& Attraction_Type3::ControllersOf(int level) {
    return OneOf(level, Lv0_Attraction_controller, Lv1_Attraction_controller, Lv2_Attraction_controller);
}

Ref<Animator> Attraction_Type3::SearchAnim(int level, int index) { return ControllersOf(level).at(index)->animator; }

Markers& Attraction_Type3::SearchSeat(int level, int index) {
    return OneOf(level, Lv0_Attraction_A, OneOf(index, Lv1_Attraction_A, Lv1_Attraction_B, Lv1_Attraction_C),
                 OneOf(index, Lv2_Attraction_A, Lv2_Attraction_B, Lv2_Attraction_C));
}

void Attraction_Type3::AllVisitors_AnimStateChange(VisitorAnimState animState) {
    for (const Ref<VisitorUnit>& visitor : entranceVisitorList) {
        if (visitor) visitor->visitorAnimCont->SetAnim(animState, building);
    }
}

void Attraction_Type3::Attraction_Entrance(VisitorUnit& visitor) {
    ApplySeatCount();
    WalkIn(Rider(visitor));
}

void Attraction_Type3::Attraction_Entrance(Player& player) {
    player.PlayerRideAttraction(true);
    WalkIn(Rider::ThePlayer());
}

void Attraction_Type3::WalkIn(const Rider& rider) {
    attractionStatus = AttractionStatus::Entrance;
    entranceVisitorList.push_back(rider.Visitor());
    building->isPlay = IsMaxVisitor();

    const auto freeSlot = [this, visitor = rider.Visitor()](int point) {
        if (visitor && point == 0) building->LeaveVisitor(visitor);
    };
    if (EntranceWalkTime <= 0) {
        freeSlot(0);
        return TakeSeat(rider);
    }
    rider.PoseWalking(building);
    rider.Follow(entranceLine, {.seconds = EntranceWalkTime, .onPoint = freeSlot}).OnComplete([this, rider] {
        TakeSeat(rider);
    });
}

void Attraction_Type3::TakeSeat(const Rider& rider) {
    // The model on view, ahead of the record during an upgrade: nobody, the player neither, sits on a hidden one.
    const auto [level, index] = building->_facility->ShownModel();
    rider.SitOn(SearchSeat(level, index).at(ridingVisitorNum++));
    seated.push_back(rider);
    if (rider.IsPlayer()) {
        Player::Instance().SetAnim(PlayerAnimState::isAttractSitting);
        playersWait = CloseForThePlayer();
    } else {
        rider.PoseRiding(building);
    }
    StartWhenFull();
}

Task Attraction_Type3::CloseForThePlayer() {
    constexpr float kPatienceSeconds = 4;
    co_await Delay(kPatienceSeconds);
    // The player sits on a ride that does not move: it waits for riders who are on their way, and says so for as long.
    co_await Until([this] {
        if (!CanBeFilled()) return true;
        UIMessege::Explain(kRidersOnTheirWay);
        return false;
    });
    closedEarly = building->isPlay = true;
    StartWhenFull();
}

bool Attraction_Type3::CanBeFilled() const {
    // With the player aboard, nobody stands on the serve pad: only staff serve those in the line, and not while the
    // player is still on the ride pad (one lying under a seat would hold them the whole ride).
    const Building& hub = building;
    return hub._buildingData->HireStaff && !hub.isPlayerTriggerOn && !hub.visitorList.empty();
}

void Attraction_Type3::StartWhenFull() {
    if (ridingVisitorNum < (closedEarly ? std::ssize(entranceVisitorList) : building->_maxWaitingVisitor)) return;

    playersWait.Stop();
    UIMessege::Withdraw(kRidersOnTheirWay);
    attractionStatus = AttractionStatus::Playing;
    for (const Rider& rider : seated) rider.PoseRiding(building);
    anim->SetEnabled(false);
    building->FacilityUsingTimerTogether(AttractionUsingTimer(), nullptr);
    // The riders are on the model on view, so that is the one to play.
    const auto [level, index] = building->_facility->ShownModel();
    ControllersOf(level).at(index)->AttractionAnimPlay();
}

void Attraction_Type3::Attraction_Exit() {
    constexpr float kExitInterval = 0.4f;
    // A clip that ends while the group still boards is a stray: only a ride that has started can send its riders out.
    if (attractionStatus != AttractionStatus::Playing) return;

    building->_facility->MaintenanceSystem_Start();
    attractionStatus = AttractionStatus::Exit;
    AllVisitors_AnimStateChange(VisitorAnimState::isSliding);
    if (building->isPlayerRiding) Player::Instance().SetAnim(PlayerAnimState::isAttractSitting);
    RestModels();
    CheerSome(entranceVisitorList);

    for (float delay = 0; !seated.empty(); delay += kExitInterval) {
        const Rider rider = seated.back();
        seated.pop_back();
        rider.StandUp();
        tween::DelayedCall(rider.GetNode(), delay, [this, rider] { WalkOut(rider); });
    }
}

void Attraction_Type3::RestModels() {
    anim->SetEnabled(true);
    for (const Attraction_Type3_AnimControll& controller : ControllersOf(building->_facility->ShownModel().level)) {
        Animator& model = controller.animator;
        if (!model.IsLive()) continue;
        model.Play(model.CurrentClip().name);
        model.SetEnabled(false);
    }
}

void Attraction_Type3::WalkOut(const Rider& rider) {
    rider.PoseWalking(building);
    rider.Follow(exitLine, {.seconds = ExitWalkTime}).OnComplete([this, rider] {
        if (rider.IsPlayer()) rider.ReleasePlayer();
        CompleteExit();
        if (!rider.IsPlayer()) building->PlayingDone(rider.Visitor());
    });
}

void Attraction_Type3::CompleteExit() {
    if (--ridingVisitorNum > 0) return;
    ApplySeatCount();
    entranceVisitorList.clear();
    closedEarly = false;
    building->isPlay = false;
    building->isPlayerRiding = false;
}

void Attraction_Type3::BringVisitor(bool preview) {
    Facility& facility = building->_facility;
    const auto [level, index] = facility.SwitchingModel(preview);
    facility.startTime = SearchAnim(level, index)->NormalizedTime();
    // Only those on their seats move with the model, the player too; riders walking in or out keep to their path.
    for (const Rider& rider : seated) rider.GetNode().SetParent(nullptr);
}

void Attraction_Type3::ReturnVisitor(bool preview) {
    const auto [level, index] = building->_facility->SwitchingModel(preview);
    for (std::size_t seat = 0; seat < seated.size(); ++seat) seated[seat].SitOn(SearchSeat(level, index).at(seat));
}

} // namespace VELMODEV
