#pragma once

#include <boost/describe/class.hpp>
#include <tsl/ordered_map.h>

#include "game/core/Fwd.h"
#include "game/core/WorkerSlot.h"

namespace VELMODEV {

struct BuildingData {
    static constexpr int kTopLevel = 2;
    static constexpr int kVariantCount = 3;

    /// -1 until the facility is built.
    int Level = -1;
    /// The chosen model variant.
    int ModelingIndex = 0;
    bool HireStaff = false;
    bool NeedMaintenance = false;
    /// The money lying in the facility's pile. A loaded stage does not refill its piles from it.
    int SaveMoney = 0;

    bool Islocked() const { return Level < 0; }
    void LevelUp(int modelIndex);
};
BOOST_DESCRIBE_STRUCT(BuildingData, (), (Level, ModelingIndex, HireStaff, NeedMaintenance, SaveMoney))

struct WorkerData {
    WorkType workType = WorkType::None;
    WorkCount workCount = WorkCount::Worker01;
    bool HireWorker = false;
    int SpeedLevel = 0;
    int PowerLevel = 0;
};
BOOST_DESCRIBE_STRUCT(WorkerData, (), (workType, workCount, HireWorker, SpeedLevel, PowerLevel))

struct UpgradeOfficeData {
    int Power = 0;
    int Speed = 0;

    int GetLevel(Enums::Upgrade upgrade) const;
    /// Raises the level and saves the selected stage.
    void Upgrade(Enums::Upgrade upgrade);
};
BOOST_DESCRIBE_STRUCT(UpgradeOfficeData, (), (Power, Speed))

/// The saved state of one stage. References to its records stay valid as others are added.
struct StageData {
    tsl::ordered_map<WorkerSlot, WorkerData> workerDatas;
    tsl::ordered_map<FacilityKeys, BuildingData> buildingDatas;
    UpgradeOfficeData upgradeOfficeData;
};

} // namespace VELMODEV
