/*
 * Gathers an area's positions and radius into one record at creation, so nodes moved later do not
 * change it, and registers the manager with WorkerManager.
 */
#include "game/characters/workers/WorkerAreaManager.h"

#include "game/facilities/WorkerManager.h"

using namespace engine;

namespace VELMODEV {

void WorkerAreaSetUp::OnCreate() {
    dataSet = {_workerGeneratePos->Position(), _workingArea->Position(), _workerLookAtPos, searchRadius};
}

void WorkerAreaManager::OnCreate() { WorkerManager::Instance().areaManager = this; }

} // namespace VELMODEV
