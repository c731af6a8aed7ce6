#pragma once

#include <map>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "game/core/Fwd.h"
#include "game/core/WorkerSlot.h"

namespace VELMODEV {

/// One star level of a stage.
struct LevelSetting {
    /// The pad whose row defines the level.
    std::string Triggerkey;
    /// The stage's total of star points that ends the level.
    int MaxStarPoint = 0;
    int RewardMoney = 0;
};

/// One pad.
struct TriggerInfoData {
    std::string triggerKeys;
    int cost = 0;
    /// Star points for paying it.
    int exp = 0;
    bool isCamMove = false;
    bool isOnlyArrow = false;
    /// The pads to be paid before this one shows.
    std::vector<std::string> needkey;
};

struct WorkerSettingData {
    std::map<TriggerType, std::vector<std::string>> workerNeedKey;
};

/// One facility. The lists are indexed by level, from 0 to `maxLevel`.
struct FacilityInfo {
    int maxLevel = 0;
    std::vector<int> maxVisitor;
    std::vector<int> income;
    /// The premium variant's income.
    std::vector<int> pr_Income;
    /// Rides between breakdowns.
    std::vector<int> maintenaceCycle;
    int maxRentalObj = 0;
};

struct VisitorSkinData {
    std::string num;
    /// By Language.
    std::vector<std::string> skinName;
    /// The pool template of the model.
    std::string skinCode;
};

/// What the design tables say of one stage. The ordered maps follow the rows of their tables.
struct StageSettingData {
    int MaxLevel = 0;
    std::map<int, LevelSetting> LevelInfo;
    /// The star points that an area needs.
    std::map<Area, int> AreaInfo;
    tsl::ordered_map<WorkerSlot, WorkerSettingData> WorkerInfo;
    tsl::ordered_map<std::string, TriggerInfoData> TriggerInfo;
    tsl::ordered_map<FacilityKeys, VELMODEV::FacilityInfo> FacilityInfo;
    std::vector<VisitorSkinData> VisitorNormalSkinData;
    std::vector<VisitorSkinData> VisitorVipSkinData;
};

} // namespace VELMODEV
