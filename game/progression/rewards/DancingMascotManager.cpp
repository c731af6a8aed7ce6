/*
 * Runs the mascot's show as a chain of asynchronous steps. Init sets up the mascot and its
 * visitors; MoveToVisitor then picks the nearest one left, and Dancing, called on arrival, drops
 * that visitor from the list and goes back to MoveToVisitor until the list is empty and Exit ends
 * the show. LeavePark and CreateMoney run beside this chain without being awaited, so a visitor
 * can still be walking home while the mascot moves on.
 */
#include "game/progression/rewards/DancingMascotManager.h"

#include <algorithm>

#include "engine/async/Wait.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/tween/Tween.h"
#include "game/characters/visitors/VisitorAnimController.h"
#include "game/characters/visitors/VisitorSpawner.h"
#include "game/characters/visitors/VisitorUI.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/characters/workers/WorkerStaff.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/save/DataManager.h"
#include "game/facilities/WorkerManager.h"
#include "game/facilities/hub/Building.h"
#include "game/progression/areas/AreaManager.h"
#include "game/progression/rewards/RVCreatePoint.h"
#include "game/progression/rewards/TriggerMoney.h"
#include "game/progression/tutorial/ProductionManager.h"

namespace VELMODEV {

using namespace engine;

namespace {

constexpr int kDanceMs = 15000;
constexpr int kCheerMs = 5000;
constexpr int kPilesPerVisitor = 10;
constexpr int kPileIntervalMs = 300;

/// Past the last stage there is no park whose money a pile could hold.
int PileAmount() {
    const int stage = IntOf(DataManager::user().SelectedStage);
    // The amount grows by 8 a stage: 13 at index 0, 21 at index 1, 29 at index 2.
    return stage < std::ssize(kStages) ? 13 + 8 * stage : 0;
}

} // namespace

void DancingMascotManager::Init(Vec3 spawnPos, RVCreatePoint& points) {
    isOn = true;
    // A lastArea of 2 gives 3 visitors. MoveToVisitor needs at least one, since at() throws on an
    // empty list.
    pairCount = AreaManager::Instance().lastArea + 1;
    rvPoint = points;
    visitorSpawner = ProductionManager::Instance()._visitorSpawner;
    CreateSet(spawnPos);
}

void DancingMascotManager::Reset() {
    workerStaff = nullptr;
    rvPoint = nullptr;
    pairs.clear();
    pairCount = currentTargetNumber = 0;
}

void DancingMascotManager::OnDisable() { StopAllTasks(); }

void DancingMascotManager::CreateSet(Vec3 spawnPos) {
    Node& mascot = ObjectPool::Instance().GetObjectFromPool(dollStaffKey);
    mascot.SetPosition(spawnPos).SetActive(true);
    workerStaff = mascot.Get<WorkerStaff>();
    workerStaff->InitMascotModeling();

    pairs.clear();
    for (int i = 0; i < pairCount; ++i) {
        VisitorUnit& visitor = visitorSpawner->NoActionVisitorSpawn().Get<VisitorUnit>();
        const int point = rvPoint->GetRandomPoint();
        visitor.GetNode().SetPosition(rvPoint->PointAt(point)).SetActive(true);
        visitor._visitorUI->WaitingMascotEmotion();
        pairs.push_back({point, visitor});
    }
    MoveToVisitor();
}

void DancingMascotManager::MoveToVisitor() {
    // The number is an index into pairs and holds only until the list next changes, so the visitor
    // itself is kept in currentTarget for the steps after the erase.
    currentTargetNumber = GetNearbyVisitor();
    currentTarget = pairs.at(static_cast<std::size_t>(currentTargetNumber)).visitor;
    workerStaff->navMeshAgent->SetEnabled(true);
    workerStaff->AddToQueue(
        [show = Ref<DancingMascotManager>(this)] {
            if (show) show->Dancing();
        },
        currentTarget->GetNode().Position());
}

int DancingMascotManager::GetNearbyVisitor() const {
    const Vec3 mascot = workerStaff->GetNode().Position();
    const auto nearest = std::ranges::min_element(pairs, {}, [&](const Spectator& waiting) {
        return glm::distance(waiting.visitor->GetNode().Position(), mascot);
    });
    return static_cast<int>(nearest - pairs.begin());
}

Task DancingMascotManager::Dancing() {
    // Copied now because the entry is erased before LeavePark needs its point.
    const int point = pairs.at(static_cast<std::size_t>(currentTargetNumber)).point;
    workerStaff->StopMove();
    workerStaff->SetAnim(WorkerAnimState::isDance);
    tween::FaceTowards(currentTarget->GetNode(), workerStaff->GetNode().Position(), 0.1f);
    currentTarget->_visitorUI->IconOnOff(false);
    co_await DelayMs(kDanceMs);

    currentTarget->_visitorUI->HappyEmotion();
    pairs.erase(pairs.begin() + currentTargetNumber);
    // Not awaited: LeavePark's own five-second cheer runs alongside the five seconds below, so the
    // visitor sets off at about the time the mascot does.
    LeavePark(currentTarget, point);
    co_await DelayMs(kCheerMs);

    if (pairs.empty()) {
        Exit();
    } else {
        MoveToVisitor();
    }
}

Task DancingMascotManager::LeavePark(Ref<VisitorUnit> visitor, int rvPointNumber) {
    visitor->visitorAnimCont->SetAnim(VisitorAnimState::isJump, visitor->building);
    // Ten pauses of 0.3 seconds take 3 of the 5 seconds of cheering. The flights come on top, so
    // money may still be flying when the visitor walks off.
    CreateMoney(visitor);
    co_await DelayMs(kCheerMs);

    const Vec3 exit = visitorSpawner->GetNode().Position() + visitorSpawner->_exitPos;
    // The way home has two legs: to the building's leaving point, then to the exit, where the
    // visitor returns to the pool. The star point is freed only after the first leg, and not at
    // all if Reset has cleared rvPoint by the time this is built.
    const auto goHome = [visitor, exit, points = rvPoint, rvPointNumber] {
        if (points) points->ResetRvPoint(rvPointNumber);
        visitor->AddToQueue([visitor] { ObjectPool::Instance().ReturnObjectToPool(visitor->GetNode()); }, exit);
    };
    visitor->navMeshAgent->SetEnabled(true);
    visitor->AddToQueue(goHome, visitor->building->_leavePos->Position());
}

Task DancingMascotManager::CreateMoney(Ref<VisitorUnit> visitor) {
    for (int i = 0; i < kPilesPerVisitor; ++i) {
        // Read again for each pile, so the money follows a visitor who has begun to walk.
        const Vec3 from = visitor->GetNode().Position();
        const Ref<Node> pile = ObjectPool::Instance().GetObjectFromPool(moneyKey);
        pile->Get<TriggerMoney>()->Init(0);
        pile->SetLocalScale(1).SetPosition(from).SetActive(true);

        const Vec3 scatter{Dice().Range(-1.0f, 1.0f), 0, Dice().Range(-1.0f, 1.0f)};
        const Vec3 angles{0, Dice().Range(0.0f, 360.0f), 0};
        const Vec3 spot = WorkerManager::Instance().TargetNavigationPosition(from + scatter);
        co_await ExtensionMethods::MoveObject(pile, spot, GetNode(), false, false, true, spot);

        // Filled only now, so that it cannot be collected, and be back in the pool, in the middle of its flight.
        pile->Get<TriggerMoney>()->Money = PileAmount();
        pile->SetLocalScale(1);
        tween::Rotate(visitor->GetNode(), angles, 1);
        tween::Rotate(pile, angles, 1);
        co_await DelayMs(kPileIntervalMs);
    }
}

void DancingMascotManager::Exit() {
    workerStaff->navMeshAgent->SetEnabled(false);
    ObjectPool::Instance().ReturnObjectToPool(workerStaff->GetNode());
    // Cleared last, since the mascot's pickup loop waits on this flag and goes on once it is
    // false.
    isOn = false;
}

} // namespace VELMODEV
