/*
 * Sends a staff member to a place and runs a queued action on arrival. AddToQueue stores the
 * action and starts the walk; WaitForNavArrival then checks the distance frame by frame and runs
 * the oldest action once it is below one.
 */
#include "game/characters/workers/WorkerStaff.h"

#include <fmt/core.h>

#include "engine/async/Wait.h"
#include "engine/core/EnumNames.h"
#include "engine/navigation/NavAgent.h"
#include "game/characters/workers/WorkerAttribute.h"
#include "game/core/save/DataManager.h"
#include "game/facilities/WorkerManager.h"

using namespace engine;

namespace VELMODEV {

void WorkerStaff::Init() {
    _isCarriage = false;
    Wear(ModelNameOf(0));
    WorkType = Enums::WorkType::Staff;
    // Comes after Wear, because the parts are searched for below this node, where the new model
    // now hangs.
    attribute->InitClothes(GetNode());
    navMeshAgent->speed = WorkerManager::Instance().workerDefaultSpeed;
}

void WorkerStaff::InitMascotModeling() {
    // Reset before Wear, which puts the new model into the current state.
    currentAnimState = WorkerAnimState::isIdle;
    // Stage1 has the number 0, so its mascot is "Mascot_Worker_st1".
    Wear(fmt::format("{0}{1}", mascotKey, IntOf(DataManager::user().SelectedStage) + 1));
}

void WorkerStaff::OnDisable() { actionQueue.Clear(); }

void WorkerStaff::AddToQueue(Errands::Action action, Vec3 visitPos) {
    actionQueue.Enqueue(std::move(action));
    MoveToVisitPlace(visitPos);
}

void WorkerStaff::MoveToVisitPlace(Vec3 targetPos) {
    if (!navMeshAgent->IsLive()) return;
    SetAnim(WorkerAnimState::isWalking);
    navMeshAgent->isStopped = false;
    navMeshAgent->SetDestination(targetPos);
    WaitForNavArrivalCo = WaitForNavArrival();
}

Routine WorkerStaff::WaitForNavArrival() {
    constexpr float kCloseEnough = 1;
    // At least one frame passes before the first test, so an action never runs inside the call
    // that queued it.
    do {
        co_await NextFrame();
        navMeshAgent->SetEnabled(true);
    } while (navMeshAgent->RemainingDistance() >= kCloseEnough);
    actionQueue.RunOldest();
}

void WorkerStaff::StopMove() {
    // The wait must end first: it switches the agent on again every frame.
    WaitForNavArrivalCo.Stop();
    actionQueue.Clear();
    navMeshAgent->isStopped = true;
    navMeshAgent->SetEnabled(false);
}

} // namespace VELMODEV
