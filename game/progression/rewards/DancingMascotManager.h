#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "game/characters/Fwd.h"
#include "game/core/Singleton.h"
#include "game/progression/Fwd.h"

namespace VELMODEV {

/// The mascot's show: it dances for each waiting visitor, who then showers the ground with money and goes home. The
/// manager's node stands at the origin, since the piles are placed under it.
class DancingMascotManager : public Singleton<DancingMascotManager> {
public:
    std::string dollStaffKey = "MascotWorker";
    std::string moneyKey = "TriggerMoney";
    /// A show is running.
    bool isOn = false;

    void Init(engine::Vec3 spawnPos, RVCreatePoint& points);
    void Reset();

private:
    struct Spectator {
        int point = 0;
        engine::Ref<VisitorUnit> visitor;
    };

    void OnDisable() override;

    void CreateSet(engine::Vec3 spawnPos);
    void MoveToVisitor();
    int GetNearbyVisitor() const;
    engine::Task Dancing();
    engine::Task LeavePark(engine::Ref<VisitorUnit> visitor, int rvPointNumber);
    engine::Task CreateMoney(engine::Ref<VisitorUnit> visitor);
    void Exit();

    int pairCount = 0;
    int currentTargetNumber = 0;
    engine::Ref<WorkerStaff> workerStaff;
    engine::Ref<VisitorUnit> currentTarget;
    engine::Ref<VisitorSpawner> visitorSpawner;
    std::vector<Spectator> pairs;
    engine::Ref<RVCreatePoint> rvPoint;
};

} // namespace VELMODEV
