/*
 * Names the design tables. An enumerator's name is also its file's name, so the two must be
 * renamed together. The description below the enum repeats the members, and one missing there
 * can't be found by name.
 */
#pragma once

#include "engine/core/EnumNames.h"

namespace VELMODEV {

// clang-format off
/// The design tables. Each is the file StageData/<name>.csv.
enum class CSV {
    TutorialSetting, Localazation, UpgradeSetting, WorkerSetting, WorkerUpgradeInfo, SkinSetting_Player,
    SkinSetting_Visitor,
    // The value 7 belongs to no table.
    RVItem = 8, PassTicketCost,
    // The trigger tables run from 10 to 16 and the facility tables from 17 to 23, so a stage's
    // facility table is 7 after its trigger table. Both runs must keep the order of the stages.
    Stage1_TriggerInfo, Stage2_TriggerInfo, Stage3_TriggerInfo, Stage4_TriggerInfo, Stage5_TriggerInfo,
    Stage6_TriggerInfo, Stage7_TriggerInfo,
    Stage1_FacilityInfo, Stage2_FacilityInfo, Stage3_FacilityInfo, Stage4_FacilityInfo, Stage5_FacilityInfo,
    Stage6_FacilityInfo, Stage7_FacilityInfo,
};
// clang-format on
BOOST_DESCRIBE_ENUM(CSV, TutorialSetting, Localazation, UpgradeSetting, WorkerSetting, WorkerUpgradeInfo,
                    SkinSetting_Player, SkinSetting_Visitor, RVItem, PassTicketCost, Stage1_TriggerInfo,
                    Stage2_TriggerInfo, Stage3_TriggerInfo, Stage4_TriggerInfo, Stage5_TriggerInfo, Stage6_TriggerInfo,
                    Stage7_TriggerInfo, Stage1_FacilityInfo, Stage2_FacilityInfo, Stage3_FacilityInfo,
                    Stage4_FacilityInfo, Stage5_FacilityInfo, Stage6_FacilityInfo, Stage7_FacilityInfo)

} // namespace VELMODEV
