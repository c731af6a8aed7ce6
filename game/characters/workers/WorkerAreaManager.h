#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "game/characters/Fwd.h"
#include "game/characters/workers/WorkPositionSet.h"

namespace VELMODEV {

/// Describes a place to work, apart from any slot.
class WorkerAreaSetUp : public engine::Component {
public:
    engine::Ref<engine::Node> _workingArea;
    engine::Ref<engine::Node> _workerGeneratePos;
    engine::Vec3 _workerLookAtPos = engine::kZero;
    float searchRadius = 3;

    const WorkPositionSet& GetWorkingAreaData() const { return dataSet; }

private:
    void OnCreate() override;

    WorkPositionSet dataSet;
};

/// A stage's working areas by kind of worker.
class WorkerAreaManager : public engine::Component {
public:
    std::vector<engine::Ref<WorkerAreaSetUp>> cleanWorkerArea;
    std::vector<engine::Ref<WorkerAreaSetUp>> maintenanceWorkerArea;
    std::vector<engine::Ref<WorkerAreaSetUp>> transitWorkerArea;
    std::vector<engine::Ref<WorkerAreaSetUp>> serveWorkerArea;

private:
    void OnCreate() override;
};

} // namespace VELMODEV
