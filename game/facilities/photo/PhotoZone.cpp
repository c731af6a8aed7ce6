/*
 * Runs a photo visit as a chain of steps, each started by the end of the one before. Entrance
 * walks the visitor to the seat, Play seats them and brings the player to the pad, and Pose starts
 * the photo clip. At the clip's end ExitVisitors hands the visitor list to the building, and Exit
 * walks the visitor away until SendOn frees the spot. The attraction's status, its visitor list
 * and the building's `isPlay` flag are set along the way, and SendOn resets all three. The player
 * cannot move between Entrance and Exit.
 */
#include "game/facilities/photo/PhotoZone.h"

#include <algorithm>

#include "engine/async/Wait.h"
#include "engine/core/Clock.h"
#include "engine/navigation/NavAgent.h"
#include "engine/ui/Image.h"
#include "game/characters/AnimStates.h"
#include "game/characters/player/Player.h"
#include "game/characters/visitors/NavMeshAreaMaskModifier.h"
#include "game/characters/visitors/VisitorAnimController.h"
#include "game/characters/visitors/VisitorUI.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/save/DataManager.h"
#include "game/core/save/User.h"
#include "game/facilities/PooledItems.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/BuildingAnimController.h"
#include "game/facilities/hub/ServeTrigger.h"
#include "game/facilities/rides/Attraction_Type4.h"
#include "game/progression/boost/MainPlaceRVHandler.h"
#include "game/progression/boost/MainPlaceRv.h"
#include "game/progression/boost/MainPlaceTriggerController.h"

using namespace engine;

namespace VELMODEV {

namespace {

void CloseBoostPanel() {
    const Ref<MainPlaceTriggerController> plaza = MainPlaceRv::Instance().trigger;
    if (!plaza) return;
    plaza->RVHandler->RayCastOnOff(true);
    plaza->CanvasTurnOn(false);
}

} // namespace

void PhotoZone::OnCreate() {
    building = Sibling<Building>();
    attraction = Sibling<Attraction_Type4>();
}

Vec3 PhotoZone::ServePadPosition() const { return building->serveTrigger->GetNode().Position(); }

void PhotoZone::Entrance(VisitorUnit& visitor) {
    // Set before the walk begins, so the spot is marked as taken while the visitor is still on the
    // way.
    attraction->attractionStatus = AttractionStatus::Playing;
    CloseBoostPanel();
    Player::Instance().PlayerMove(false);
    // Lasts for the whole visit; SendOn takes the area out of the mask again.
    visitor.navmodifier->AddAreaToMask(Areas::NotWalkable);
    building->_buildingAnimController->SetAnim(BuildingAnimState::Attract);

    const Rider model(visitor);
    model.PoseWalking(building);
    // The callback holds the visitor by reference, so the unit must outlive the walk.
    model.WalkTo(attraction->CurrentSeat().at(0)->Position(), entranceTime).OnComplete([this, &visitor] {
        visitor.visitorAnimCont->SetAnim(VisitorAnimState::isIdle, building);
        Play(visitor);
    });
}

void PhotoZone::Play(VisitorUnit& visitor) {
    const Vec3 pad = ServePadPosition();
    building->isPlay = true;
    Node& body = visitor.GetNode();
    // Parented first, so that the local zero below is the seat itself.
    body.SetParent(attraction->CurrentSeat().at(0));
    tween::FaceTowards(body.SetLocalPosition(kZero), pad, Rider::kTurnSeconds);
    attraction->Visitors.emplace_back(visitor);

    const Rider photographer = Rider::ThePlayer();
    const Vec3 offset = photographer.GetNode().Position() - pad;
    const float squaredDistance = glm::dot(offset, offset);
    // The distance is squared, so 0.01 means a tenth of a unit. A player that close to the pad
    // skips the walk, and the pose follows at once.
    if (squaredDistance < 0.01f) return Pose(visitor);

    photographer.PoseWalking(building);
    // The walk's time grows with the squared distance within narrow bounds: 0.04 gives 0.1 and is
    // raised to 0.2, 0.12 gives 0.3, and anything from 0.16 up takes 0.4.
    photographer.WalkTo(pad, std::clamp(squaredDistance / 0.4f, 0.2f, 0.4f)).OnComplete([this, &visitor] {
        Pose(visitor);
    });
}

void PhotoZone::Pose(VisitorUnit& visitor) {
    Player& player = Player::Instance();
    player.SetAnim(PlayerAnimState::isIdle);
    tween::FaceTowards(player.GetNode(), visitor.GetNode().Position(), Rider::kTurnSeconds);
    building->_buildingAnimController->SetAnim(BuildingAnimState::Attract);
    // From here the clip sets the pace: its events have the player take the photo and then end the
    // visit.
    photozoneWorker->Play(animPlayKey);

    const Stage stage = DataManager::user().SelectedStage;
    // In a stage not named here the visitor keeps the idle animation that was set on reaching the
    // seat.
    if (stage == Stage::Stage2) {
        HandWandTo(visitor);
        visitor.visitorAnimCont->SetAnim(VisitorAnimState::isSwingStick, building);
    } else if (stage == Stage::Stage3 || stage == Stage::Stage4) {
        visitor.visitorAnimCont->SetAnim(VisitorAnimState::isJump, building);
    }
}

void PhotoZone::HandWandTo(VisitorUnit& visitor) {
    // Kept in a field because Exit, a later step, has to return it to the pool.
    wand = TakeFromPool(propKey);
    PlaceIn(wand->SetLocalScale(1), visitor.attachPoint_LHand);
    wand->SetLocalRotation(Euler(0, 0, -46.529f));
}

void PhotoZone::ExitVisitors() { building->FacilityUsingTimerTogether(0, &attraction->Visitors); }

void PhotoZone::Exit(VisitorUnit& visitor) {
    // A repeated call during the walk away is ignored, so the visitor is not sent off twice at
    // once.
    if (exitSequence.IsPlaying()) return;
    // The exchange empties the field, so one wand is returned once. In stages without a wand it is
    // null already.
    if (wand) ObjectPool::Instance().ReturnObjectToPool(std::exchange(wand, nullptr));

    const Rider model(visitor);
    model.PoseWalking(building);
    visitor._visitorUI->ExcitedEmotion();
    exitSequence = model.WalkTo(completePos->Position(), exitTime).OnComplete([this, &visitor] { SendOn(visitor); });

    Player::Instance().SetAnim(PlayerAnimState::isIdle);
    // The player is free as soon as the visitor sets off, without waiting for them to arrive.
    Player::Instance().PlayerMove(true);
}

void PhotoZone::SendOn(VisitorUnit& visitor) {
    building->LeaveVisitor(visitor);
    Rider(visitor).StandUp();
    visitor.navmodifier->RemoveAreaFromMask(Areas::NotWalkable);
    visitor.navMeshAgent->SetEnabled(true);
    photozoneWorker->Play(animStopKey);

    attraction->attractionStatus = AttractionStatus::Entrance;
    building->isPlay = false;
    std::erase(attraction->Visitors, &visitor);
    // Comes last, when the spot is free and the visitor's navigation is back on, so the next order
    // starts from a finished visit.
    visitor.NextOrder();
}

Routine PhotoZone::SupporterOn(bool /*onOff*/) {
    co_await Delay(0.2f);
    for (Node& figure : supporter) {
        if (!figure.IsActive()) continue;
        tween::FaceTowards(figure, ServePadPosition(), Rider::kTurnSeconds);
        Animator& animator = figure.Get<Animator>();
        animator.SetEnabled(true);
        animator.Play("waving");
    }
}

// Ends when the time is up or on cancellation, and empties and hides the gauge in both cases. With
// a timer of 2, half a second fills a quarter. A timer of zero skips the loop, and with it the
// division.
Routine PhotoZone::RunGauge() {
    uiObj->SetActive(true);
    for (float elapsed = 0; elapsed < uiTimer && !ExtensionMethods::isCancel();) {
        elapsed += DeltaTime();
        gaugeImage->fillAmount = elapsed / uiTimer;
        co_await NextFrame();
    }
    gaugeImage->fillAmount = 0;
    uiObj->SetActive(false);
}

} // namespace VELMODEV
