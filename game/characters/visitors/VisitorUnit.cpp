/*
 * Takes a visitor through one life from the pool: it gets a fresh skin, goes to the ticket office,
 * then to facilities drawn at random until its visits are used up or none has room, and at last
 * walks out to be handed back to the spawner. Movement and decisions meet in actionQueue: a walk
 * or tween is started together with an action, and arrival runs the oldest one queued. The current
 * building manages lines and service, while this code does the walking and choosing. The
 * navigation agent must be on before a walk is asked for, since otherwise the walk does not start.
 */
#include "game/characters/visitors/VisitorUnit.h"

#include "engine/animation/Animator.h"
#include "engine/async/Wait.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "game/characters/carrying/Trashes.h"
#include "game/characters/visitors/NavMeshAreaMaskModifier.h"
#include "game/characters/visitors/UsableObjController.h"
#include "game/characters/visitors/VisitorAnimController.h"
#include "game/characters/visitors/VisitorSpawner.h"
#include "game/characters/visitors/VisitorUI.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/save/DataManager.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/Facility.h"
#include "game/facilities/hub/FacilityKinds.h"
#include "game/facilities/hub/ServeTrigger.h"
#include "game/progression/areas/AreaManager.h"

using namespace engine;

namespace VELMODEV {

namespace {

constexpr float kArrivalDistance = 0.2f;
constexpr float kTurnSeconds = 0.1f;

Ref<Building> TicketOffice() { return FacilityManager::Instance().Find(FacilityKeys::TicketOffice); }

// With lastArea at 2 a visitor may make 3 visits, or 4 on Stage5.
int VisitBudget() {
    const int longStay = DataManager::user().SelectedStage == Stage::Stage5 ? 1 : 0;
    return AreaManager::Instance().lastArea + 1 + longStay;
}

float PlazaRadius() { return DataManager::user().SelectedStage == Stage::Stage3 ? 2.0f : 2.75f; }

} // namespace

void VisitorUnit::OnCreate() {
    if (defaultModeling) defaultModeling->GetNode().SetActive(false);
    visitorAnimCont = Sibling<VisitorAnimController>();
    _usableObjCont = Sibling<UsableObjController>();
    navMeshAgent = Sibling<NavAgent>();
    navmodifier = Sibling<NavMeshAreaMaskModifier>();
}

// Only raises the flag; a running tween sees it in its next update and kills itself.
void VisitorUnit::OnDisable() { isTrfMoveStop = true; }

// Init leaves the agent switched off, so it has to be switched on before SetVisit, whose first
// walk would otherwise not start.
void VisitorUnit::SetSpawner(VisitorSpawner& spawner) {
    Init(spawner);
    maxRideAttraction = VisitBudget();
    navMeshAgent->SetEnabled(true);
    SetVisit();
}

void VisitorUnit::PairSpawn(VisitorSpawner& spawner) { Init(spawner); }

// A stage change can end a life at any point, so nothing is assumed about how the last one ended.
void VisitorUnit::Init(VisitorSpawner& spawner) {
    _visitorSpawner = spawner;
    GetNode().SetLocalScale(1).SetActive(true);
    // Ends any wait left from the last life before new actions are queued, because an arrival runs
    // the oldest action whoever queued it.
    StopMove();
    WearRandomSkin();

    isEquip = false;
    _equipItem = nullptr;
    isTrfMoveStop = true;
    holdsParkPlace = false;
    // Set before SetAnim below, which passes building on to the animation controller.
    building = TicketOffice();
    visit = prevVisit = FacilityKeys::TicketOffice;
    currentWaitingListNum = currentWaitingListCount = 0;
    visitLevel = currentRideAttraction = 0;
    navmodifier->RemoveAreaFromMask(Areas::NotWalkable);
    SetAnim(VisitorAnimState::isIdle);
    _visitorUI->IconOnOff(false);
}

void VisitorUnit::WearRandomSkin() {
    // Has to run while anim still holds the old model's animator, which TakeOff is given; the
    // lines below replace it.
    ModelingReturn();
    // With vipPercent at 10 the draws 0 to 10 pass, which is eleven in a hundred.
    const bool vip = Dice().Range(0, 100) <= vipPercent;
    modeling = CharacterModel::PutOn(GetNode(), _visitorSpawner->DrawSkin(vip));
    anim = modeling->anim;
    // Replaces just the AttachPoints part of the visitor with the new model's, before the visitor
    // is passed to Settings.
    static_cast<AttachPoints&>(*this) = *modeling;
    visitorAnimCont->Settings(*this);
}

void VisitorUnit::ModelingReturn() {
    CharacterModel::TakeOff(GetNode(), anim);
    modeling = nullptr;
}

void VisitorUnit::SetAnim(VisitorAnimState state) { visitorAnimCont->SetAnim(state, building); }

// The exchange returns the old flag, so repeated calls count the visitor once, and GiveUpParkPlace
// likewise subtracts it once.
void VisitorUnit::TakeParkPlace() {
    if (!std::exchange(holdsParkPlace, true)) ++FacilityManager::Instance().currentUserCount;
}

void VisitorUnit::GiveUpParkPlace() {
    if (std::exchange(holdsParkPlace, false)) --FacilityManager::Instance().currentUserCount;
}

void VisitorUnit::SetVisit() {
    isTrfMoveStop = false;
    if (visitLevel <= 0) {
        if (!CheckFacility(FacilityKeys::TicketOffice)) LeavePark();
        return;
    }

    std::vector<FacilityKeys> choices = FacilityManager::Instance().sortedUnlockKeys;
    std::erase(choices, FacilityKeys::TicketOffice);
    // Each refused key is struck out, so the loop ends after at most one try per facility. When
    // CheckFacility returns true the journey has already been arranged.
    while (!choices.empty()) {
        const FacilityKeys key = Dice().Pick(choices);
        if (CheckFacility(key)) return;
        std::erase(choices, key);
    }
    LeaveOrder();
}

// visit and building are written before the last tests, so after a refusal they can still name the
// facility that turned the visitor away.
bool VisitorUnit::CheckFacility(FacilityKeys key) {
    visit = key;
    if (prevVisit != FacilityKeys::TicketOffice && key == prevVisit) return false;
    if (isEquip && IsGoodsShopKey(key)) return false;
    const Ref<Building> hub = FacilityManager::Instance().Find(key);
    if (!hub) return false;
    building = hub;
    // With _maxWaitingVisitor at 5, four visitors in the list leave room for one more and five do
    // not.
    if (std::ssize(hub->visitorList) >= hub->_maxWaitingVisitor || !hub->isAccommodate()) return false;

    // MainPlace has no line to join: the visitor walks straight to a point around the hub. The
    // queue is emptied first so that arrival runs ArriveMainPool and not an older action.
    if (key == FacilityKeys::MainPlace) {
        actionQueue.Clear();
        AddToQueue([this] { ArriveMainPool(); }, hub->InsideUnitSpherePosGet(PlazaRadius(), hub->GetNode().Position()));
    } else {
        hub->VisitorAccommodate(*this);
    }
    return true;
}

void VisitorUnit::ArriveMainPool() {
    // From here the visitor no longer counts in currentUserCount, and the same call in LeaveOrder
    // later changes nothing.
    GiveUpParkPlace();
    Halt();
    GetNode().FaceTowards(building->GetNode().Position());
    SetAnim(VisitorAnimState::isJump);
    building->Service(*this);
}

void VisitorUnit::WatingLineArrival() {
    SetAnim(VisitorAnimState::isIdle);
    navMeshAgent->isStopped = true;
    GetNode().FaceTowards(building->VisitorInLineForLookAt(*this));
}

void VisitorUnit::VisitComplete() {
    Halt();
    AddToQueue([this] { AskForService(); }, building->VisitorWaitPlace(*this));
}

void VisitorUnit::AskForService() {
    navMeshAgent->isStopped = true;
    if (building->_photoZone) {
        tween::FaceTowards(GetNode(), building->serveTrigger->GetNode().Position(), kTurnSeconds);
    } else {
        GetNode().FaceTowards(building->_facility->GetNode().Position());
    }
    SetAnim(VisitorAnimState::isIdle);
    building->Service(*this);
}

// With maxRideAttraction at 3, the first two calls choose another facility and the third leaves.
// Either attraction type ends the stay at once, whatever is left of the allowance.
void VisitorUnit::NextOrder() {
    ++currentRideAttraction;
    prevVisit = visit;
    const bool endsTheStay = building->_attraction_type1 || building->_attraction_type2;
    if (!endsTheStay && currentRideAttraction < maxRideAttraction) {
        SetVisit();
    } else {
        LeaveOrder();
    }
}

void VisitorUnit::LeaveOrder() {
    GiveUpParkPlace();
    // Passing the same item keeps _equipItem set, so that LeavePark can still return it to the
    // pool.
    if (isEquip) SetEquip(false, _equipItem);
    visit = FacilityKeys::TicketOffice;
    actionQueue.Clear();
    AddToQueue([this] { GoExit(); }, TicketOffice()->_leavePos->Position());
}

void VisitorUnit::GoExit() {
    Halt();
    AddToQueue([this] { LeavePark(); }, _visitorSpawner->GetNode().Position() + _visitorSpawner->_exitPos);
}

void VisitorUnit::LeavePark() {
    ReturnEquipItem();
    currentRideAttraction = visitLevel = 0;
    actionQueue.Clear();
    _visitorSpawner->ReturnVisitor(*this);
}

void VisitorUnit::AddToQueue(Errands::Action action, Vec3 point) {
    actionQueue.Enqueue(std::move(action));
    MoveToVisitPlace(point);
}

void VisitorUnit::MoveToVisitPlace(Vec3 point) {
    if (!navMeshAgent->IsLive()) return;
    SetAnim(VisitorAnimState::isWalking);
    navMeshAgent->isStopped = false;
    navMeshAgent->SetDestination(point);
    WaitForNavArrivalCo = WaitForNavArrival();
}

Routine VisitorUnit::WaitForNavArrival() {
    // IsLive is tested first, so the distance is not read from an agent that was switched off
    // meanwhile; the wait goes on until it is live again.
    co_await Until([this] { return navMeshAgent->IsLive() && navMeshAgent->RemainingDistance() < kArrivalDistance; });
    actionQueue.RunOldest();
}

void VisitorUnit::AddToQueueTrfMove(Errands::Action action, Vec3 point) {
    actionQueue.Enqueue(std::move(action));
    SetAnim(VisitorAnimState::isWalking);
    navMeshAgent->SetEnabled(false);
    moveTween = tween::Move(GetNode(), point, glm::distance(GetNode().Position(), point))
                    .OnStart([this, point] { tween::LookAt(GetNode(), point, kTurnSeconds); })
                    .OnUpdate([this] {
                        // SetVisit clears this flag and Init sets it, so a tween begun before
                        // SetVisit has run is killed at its first update.
                        if (isTrfMoveStop) moveTween.Kill();
                    })
                    .OnComplete([this] { actionQueue.RunOldest(); });
}

// Leaves a pending WaitForNavArrival running; StopMove is the one that ends it.
void VisitorUnit::Halt() {
    navMeshAgent->isStopped = true;
    actionQueue.Clear();
}

void VisitorUnit::StopMove() {
    WaitForNavArrivalCo.Stop();
    Halt();
    navMeshAgent->SetEnabled(false);
}

// Taking an item off does not clear isEquip; Init does. A null item only empties _equipItem.
void VisitorUnit::SetEquip(bool active, Ref<Trashes> item) {
    _equipItem = item;
    if (!item) return;
    if (active) {
        isEquip = true;
        item->ColOnOff(false);
    }
    _usableObjCont->SetTubeActive(active, item);
}

void VisitorUnit::ReturnEquipItem() {
    if (_equipItem) ObjectPool::Instance().ReturnObjectToPool(_equipItem->GetNode());
    _equipItem = nullptr;
}

} // namespace VELMODEV
