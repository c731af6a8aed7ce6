#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "game/characters/Fwd.h"
#include "game/characters/workers/WorkPositionSet.h"
#include "game/core/Enums.h"
#include "game/core/Fwd.h"

namespace VELMODEV::Component::Worker {

enum class UpgradeType { Power, Speed };

/// The slot of one moving worker, and the parent of its pads: hires it, restores it from the save, raises its levels.
class WorkerSet : public engine::Component {
public:
    static constexpr const char* SUFFIX = "Worker";

    Enums::WorkType workType = Enums::WorkType::None;
    Enums::WorkCount workCount = Enums::WorkCount::Worker01;
    /// From the slot to the worker's home.
    engine::Vec3 workerCreatePos = engine::kZero;
    /// In world space.
    engine::Vec3 workerLookAtPos = engine::kZero;
    engine::Ref<engine::Node> workingArea;
    float searchRadius = 3;
    /// None until hired.
    engine::Ref<MoveWorker> _workerComponent;
    WorkPositionSet positionSet;
    std::string _workerKey;

    /// The slot's record in the selected stage's save; made on first use.
    WorkerData& workerData() const;

    void Init();
    static MoveWorker& WorkerGenerate(WorkerSet& _set);
    void HireWorker(int getExp, bool restore);
    /// Raises power and speed by one level each, up to the table's last, whatever `level` says.
    void Upgrade(int level, int getexp);
    void CheatWorkerSetting();

private:
    void OnCreate() override;

    void SetLevel(UpgradeType type, int level);
};

} // namespace VELMODEV::Component::Worker
