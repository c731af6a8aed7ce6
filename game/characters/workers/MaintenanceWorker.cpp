/*
 * Sends the worker to the nearest active pad and searches again each second from there, so the
 * repair pose lasts until the pad goes inactive.
 */
#include "game/characters/workers/MaintenanceWorker.h"

#include "engine/physics/Collider.h"
#include "game/facilities/upkeep/MaintenanceTrigger.h"

using namespace engine;

namespace VELMODEV {

void MaintenanceWorker::OnCreate() {
    MoveWorker::OnCreate();
    searchLayer = "MaintenanceTrigger";
}

void MaintenanceWorker::Finding() {
    std::vector<Ref<MaintenanceTrigger>> pads;
    for (const Ref<Collider>& collider : TargetSearchingInArea()) {
        pads.push_back(collider->Sibling<MaintenanceTrigger>());
    }
    // NearestActive skips null entries, so a collider without a MaintenanceTrigger does no harm in
    // the list.
    _triggers = NearestActive(pads);
    if (!_triggers) return StandBy();

    StartWorking(_triggers->GetNode().Position(), [this] {
        SetAnim(WorkerAnimState::isMaintenance);
        TargetFindingStart();
    });
}

bool MaintenanceWorker::LoseTarget() { return !_triggers || !_triggers->GetNode().IsActive(); }

} // namespace VELMODEV
