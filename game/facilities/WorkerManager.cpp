/*
 * Brings back hired workers, presents new ones and stops them all before a stage change.
 * StaffWorkerProduction is the long path: it saves the points, sends the camera to the worker,
 * reveals the worker and lets the stars fly, with waits in between. The worker lists are shared
 * with other classes, which is why some loops run over a copy or an emptied-out list.
 */
#include "game/facilities/WorkerManager.h"

#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/storage/FileStore.h"
#include "game/characters/AnimStates.h"
#include "game/characters/camera/MainCamera.h"
#include "game/characters/workers/MoveWorker.h"
#include "game/characters/workers/WorkerSet.h"
#include "game/characters/workers/WorkerStaff.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/save/DataManager.h"
#include "game/core/save/User.h"
#include "game/core/sound/SFX.h"
#include "game/core/sound/SoundManager.h"
#include "game/facilities/PooledItems.h"
#include "game/facilities/hub/Building.h"
#include "game/progression/stars/Status.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "game/ui/hud/UI2DArrow.h"
#include "game/ui/hud/UIIndicator.h"

using namespace engine;

namespace VELMODEV {

void WorkerManager::RestoreWorker() {
    // Walks over a copy, so an Init that changes `workerSets` cannot upset the loop.
    for (const Ref<WorkerSet>& slot : std::vector(workerSets)) slot->Init();
}

Vec3 WorkerManager::TargetNavigationPosition(Vec3 pos) const {
    return NavPointBelow(pos).value_or(pos - kUp * kNavProbeDepth);
}

void WorkerManager::WorkerParticle(Node& worker, float duration) {
    Node& particle = ObjectPool::Instance().GetObjectFromPool(UpgradeParticle);
    // As a child of the worker the effect moves along with them. The scale can be set first
    // because PlaceIn keeps it.
    PlaceIn(particle.SetLocalScale(0.14f), worker);
    particle.SetActive(true);
    ObjectPool::Instance().ReturnObjectToPool(particle, duration);
}

Task WorkerManager::StaffWorkerProduction(Ref<WorkerStaff> worker, bool Staff, int getexp, FacilityKeys facilitykey) {
    constexpr float kTourWait = 0.5f;
    constexpr float kTourMove = 1.5f;
    constexpr int kUntilRevealMs = 1000;
    constexpr int kUntilBackMs = 3000;

    // The pad is already paid, so its points must reach the disk now; only the stars wait for the camera.
    DataManager::user().GetStarPoint(getexp);
    DataManager::SaveUser_Data(false);

    ProductionManager& director = ProductionManager::Instance();
    // Captures by reference, which holds across the waits because the parameters and locals live
    // in the coroutine's frame.
    const auto reveal = [&] {
        WorkerParticle(worker->GetNode(), 2);
        worker->GetNode().SetActive(true);
        worker->Init();
        const bool isCashier = facilitykey == FacilityKeys::TicketOffice;
        if (Staff) worker->SetAnim(isCashier ? WorkerAnimState::isTyping : WorkerAnimState::isGuide);
        director._status->FlyStars(worker->GetNode(), getexp);
        DataManager::SaveUser_Data(true);
    };
    // With `cheat` on, the worker appears at once, without camera, upgrade sound or waits; points,
    // stars and both saves stay the same.
    if (director.cheat) {
        reveal();
        co_return;
    }

    // `staffCamMove` stays false for the whole visit, about 4 seconds (1000 ms before the reveal,
    // 3000 ms after), and the arrow is switched back on at the end. A new early return must
    // restore both.
    director.staffCamMove = false;
    director.mainCamera->CameraWork(kTourWait, kTourMove, false, true, {worker->GetNode()});
    UIIndicator::Instance()._arrow2DObj->ArrowOff(true);
    co_await DelayMs(kUntilRevealMs);

    SoundManager::PlaySFXOneShot(SFX::SE_Upgrade);
    reveal();
    co_await DelayMs(kUntilBackMs);

    UIIndicator::Instance()._arrow2DObj->ArrowOff(false);
    director.staffCamMove = true;
}

void WorkerManager::WorkerUpgradeProduction(Node& target) {
    ProductionManager::Instance().mainCamera->TrackingCameraWork(target);
}

Task WorkerManager::WorkerAllStop() {
    for (const Ref<WorkerStaff>& staff : allStaff) {
        if (!staff) continue;
        staff->StopAllRoutines();
        staff->InitailizeAnim();
    }
    // Empties `moveWorkers` before stopping anyone, whereas `allStaff` keeps its entries. Both
    // lists may hold empty references, which are skipped.
    for (const Ref<MoveWorker>& worker : std::exchange(moveWorkers, {})) {
        if (!worker) continue;
        worker->CancellToken();
        worker->StopAllRoutines();
        worker->InitailizeAnim();
    }
    workerSets.clear();
    Log("Worker All Stop");
    co_await NextFrame();
}

} // namespace VELMODEV
