/*
 * Turns parsed tables into the maps and lists of GameInfo. SetSetting walks the row ids upwards
 * and hands each row to ReadRow, which picks the reader by table; tables without a case of their
 * own belong to a stage and hold its pads or its facilities. The stage entries must exist before
 * the stage tables and visitor skins are read, since no reader here adds one. A broken row raises
 * a TableFault that ends the load, and rows taken in before it stay.
 */
#include <fmt/core.h>

#include "game/core/tables/CSV.h"
#include "game/core/tables/GameInfo.h"
#include "game/core/tables/RowReader.h"

using namespace engine;

namespace VELMODEV {
namespace {

constexpr std::string_view kNothing = "null";
// Pads are read from NeedTriggerKey1 to NeedTriggerKey8, so the header needs all eight columns.
constexpr int kNeededKeyColumns = 8;
// Five levels, 0 to 4, have four steps between them, which is why the cost lists are read with one
// level fewer.
constexpr int kWorkerLevels = 5;
/// The tutorial's steps that wait for nothing to be counted have this for their request.
constexpr int kNothingToCount = -1;

// The comparison is exact, so only a cell that is just the word null becomes empty; other
// spellings stay as text.
std::string TextOrEmpty(const RowReader& row, const std::string& column) {
    const std::string cell = row.Text(column);
    return cell == kNothing ? std::string() : cell;
}

Stage RequiredStage(const RowReader& row, const std::string& column) {
    const auto stage = row.Name<Stage>(column);
    // Fail does not return, so the optional holds a stage when it is read below.
    if (!stage) row.Fail(column, "is no stage");
    return *stage;
}

void ReadTutorialStep(const RowReader& row) {
    const auto step = row.Name<TutorialOrder>("TutorialKey");
    // A key that names no step skips the row without a fault.
    if (!step) return;
    // Request may go down to -1 here, where other whole numbers stop at 0. A second row for the
    // same step is a fault and does not replace the first.
    row.AddOnce(GameInfo::TutorialData(), "TutorialKey", *step,
                {.tutorialGuideText = TextOrEmpty(row, "TutorialGuideText"),
                 .serviceTrigger = TextOrEmpty(row, "ServiceTrigger"),
                 .request = row.Whole("Request", kNothingToCount),
                 .targetTrigger = TextOrEmpty(row, "TargetTrigger"),
                 .isCamMove = row.Flag("isCamMove"),
                 .isOnlyArrow = row.Flag("isOnlyArrow")});
}

void ReadLocalisedText(const RowReader& row) {
    LocalazationData entry{.num = row.Id()};
    // The texts go in by the order of the Language members, because GetLanguageData uses the
    // language's number as the index.
    for (const auto& language : EnumeratorsOf<Language>())
        entry.localazation.push_back(row.Text(std::string(language.name)));
    // GetLanguageData finds a text by its place in this list, not by num. The two agree because
    // rows are appended in id order from 0, into a list that starts empty.
    GameInfo::localazationDatas().push_back(entry);
}

void ReadOfficeLevel(const RowReader& row) {
    // Designated initializers must keep the order in which the struct declares its fields, so a
    // new field goes in at its declared place.
    GameInfo::UpgradeOfficeInfo()[row.Id()] = {
        .SpeedCost = row.Whole("SpeedCost"),
        .SpeedValue = row.Whole("SpeedValue"),
        .PowerCost = row.Whole("PowerCost"),
        .PowerValue = row.Whole("PowerValue"),
    };
}

void ReadWorker(const RowReader& row) {
    WorkerStat worker{
        .num = row.Id(),
        .name = row.Translations("Name"),
        .context = row.Translations("Context"),
        .icon = row.Text("Icon"),
        .category_On_Spr = row.Text("Category_On"),
        .category_Off_Spr = row.Text("Category_Off"),
    };
    // One model for each stage, in the order of kStages. The table needs a column such as
    // Stage1_Modeling for each of them, as an absent one is a fault.
    for (const Stage stage : kStages) worker.modelings.push_back(row.Text(NameOf(stage) + "_Modeling"));
    GameInfo::workerStatDatas()[row.Id()] = worker;
}

/// A level that the header has no column for, or whose cell holds 0, is left out, so that the later ones move down.
/// A row that stops short of a column of the header is a fault, as in every table.
std::vector<int> ByWorkerLevel(const RowReader& row, std::string_view stat, std::string_view suffix, int levels) {
    std::vector<int> numbers;
    for (int level = 0; level < levels; ++level) {
        const std::string column = fmt::format("{}_Lv{}_{}", stat, level, suffix);
        // HasColumn is asked first because Whole would raise a fault for an absent column. With
        // Power_Lv0_Value 2, Power_Lv1_Value 0 and Power_Lv2_Value 5 the list is 2, 5, so the 5
        // sits at index 1.
        if (row.HasColumn(column) && row.Whole(column) != 0) numbers.push_back(row.Whole(column));
    }
    return numbers;
}

// The value lists take levels 0 to 4 and the cost lists 0 to 3. Hire costs must be whole numbers
// in the table although they are kept as floats.
void ReadWorkerUpgrades(const RowReader& row) {
    GameInfo::WorkerUpgradeInfo()[row.Id()] = {
        .MaxWorkerCount = row.Whole("MaxWorkerCount"),
        .upgradeLevelMax = row.Whole("UpgradeLevelMax"),
        .costType = row.Text("PurchaseType"),
        .hireCostMoney = static_cast<float>(row.Whole("Hire_Cost_Money")),
        .hireCostDiamond = static_cast<float>(row.Whole("Hire_Cost_Diamond")),
        .powerValue = ByWorkerLevel(row, "Power", "Value", kWorkerLevels),
        .speedValue = ByWorkerLevel(row, "Speed", "Value", kWorkerLevels),
        .powerCost = ByWorkerLevel(row, "Power", "Cost", kWorkerLevels - 1),
        .speedCost = ByWorkerLevel(row, "Speed", "Cost", kWorkerLevels - 1),
    };
}

// The percentages and power-ups go through Decimal, which refuses numbers below 0, so a skin
// cannot carry a penalty. RequireStage must name a stage, and the value kept is one lower.
void ReadPlayerSkin(const RowReader& row) {
    GameInfo::skinPackageDatas()[row.Id()] = {
        .num = std::to_string(row.Id()),
        .skinName = row.Translations("Name"),
        .skinCode = row.Text("SkinCode"),
        .icon = row.Text("Icon"),
        .requireStage = static_cast<Stage>(IntOf(RequiredStage(row, "RequireStage")) - 1),
        .costMoney = row.Whole("Cost_Gold"),
        .costDia = row.Whole("Cost_Dia"),
        .costVideo = row.Whole("Cost_Video"),
        .incomePercentage = row.Decimal("Income_Percentage"),
        .playerPowerUp = row.Decimal("Player_Power_Up"),
        .playerSpeedUp = row.Decimal("Player_Speed_Up"),
        .allWorkerPowerUp = row.Decimal("All_Worker_Power_Up"),
        .allWorkerSpeedUp = row.Decimal("All_Worker_Speed_Up"),
        .cleanWorkerPowerUp = row.Decimal("Clean_Worker_Power_Up"),
        .cleanWorkerSpeedUp = row.Decimal("Clean_Worker_Speed_Up"),
        .maintenanceWorkerPowerUp = row.Decimal("Maintenance_Worker_Power_Up"),
        .maintenanceWorkerSpeedUp = row.Decimal("Maintenance_Worker_Speed_Up"),
        .deleveryWorkerPowerUp = row.Decimal("Delevery_Worker_Power_Up"),
        .deleveryWorkerSpeedUp = row.Decimal("Delevery_Worker_Speed_Up"),
        .passiveWorkerPowerUp = row.Decimal("Passive_Clean_Worker_Power"),
        .passivePlayerSpeed = row.Decimal("Passive_Player_Speed"),
    };
}

void ReadVisitorSkin(const RowReader& row) {
    const VisitorSkinData skin{
        .num = std::to_string(row.Id()), .skinName = row.Translations("Name"), .skinCode = row.Text("SkinCode")};
    // find is used so that a stage without an entry becomes a fault that points at the cell, not a
    // bare std::out_of_range.
    const auto stage = GameInfo::StageSettingInfo().find(RequiredStage(row, "Stage"));
    if (stage == GameInfo::StageSettingInfo().end()) row.Fail("Stage", "cannot be played");
    const auto type = row.Name<VisitorType>("SkinType");
    // An empty optional equals neither member, so a skin whose type cannot be read, or is another
    // one, goes into no list.
    if (type == VisitorType::Normal) stage->second.VisitorNormalSkinData.push_back(skin);
    if (type == VisitorType::Vip) stage->second.VisitorVipSkinData.push_back(skin);
}

void ReadReward(const RowReader& row) {
    // The map key is the Name cell as it stands, and it must be new. An unknown RvType is no fault
    // and becomes None.
    row.AddOnce(GameInfo::RvItemSetting(), "Name", row.Text("Name"),
                {.rvType = row.Name<RVItemType>("RvType").value_or(RVItemType::None),
                 .nameKey = row.Text("Name"),
                 .icon = row.Text("icon"),
                 .uiTitle = row.Text("UITitle"),
                 .InitDelay = row.Whole("InitDelay"),
                 .IdleRespawnTime = row.Whole("IdleRespawnTime"),
                 .Duration = row.Whole("Duration"),
                 .PostUseRespawnTime = row.Whole("PostUseRespawnTime"),
                 .Speedmultiplier = row.Decimal("Speed(multiply)"),
                 .GetMoneyPercent = row.Decimal("GetMoneyPercent")});
}

void ReadTicketCost(const RowReader& row) {
    // A type that cannot be read counts as LevelUp, so it is a fault if a LevelUp row came
    // earlier.
    const auto type = row.Name<PassTicketCostType>("Type").value_or(PassTicketCostType::LevelUp);
    row.AddOnce(GameInfo::PassTicketCostInfo(), "Type", type, {.type = type, .cost = row.Whole("PassTicketCost")});
}

/// Notes a key of the form "CleanWorker01_Unlock". The pads' own form, "Clean01Worker_Unlock", is not noted.
void NoteWorkerPad(const TriggerInfoData& pad, StageSettingData& stage) {
    const std::vector<std::string> parts = text::Split(pad.triggerKeys, "_");
    // For "CleanWorker01_Unlock" the parts are "CleanWorker01" and "Unlock", and Worker starts at
    // 5. That gives the type "Clean", the count "Worker01" and the kind "_Unlock".
    const std::size_t workerAt = parts.front().find("Worker");
    if (parts.size() < 2 || workerAt == std::string::npos) return;
    const auto type = EnumNamed<WorkType>(parts[0].substr(0, workerAt));
    const auto count = EnumNamed<WorkCount>(parts[0].substr(workerAt));
    const auto kind = EnumNamed<TriggerType>("_" + parts[1]);
    // try_emplace keeps the first list of needed pads when a later key gives the same slot and
    // kind.
    if (type && count && kind) stage.WorkerInfo[{*type, *count}].workerNeedKey.try_emplace(*kind, pad.needkey);
}

void ReadPad(const RowReader& row, StageSettingData& stage) {
    TriggerInfoData pad{
        .triggerKeys = row.Text("TriggerKey"),
        .cost = row.Whole("Cost"),
        .exp = row.Whole("Exp"),
        .isCamMove = row.Flag("isCamMove"),
        .isOnlyArrow = row.Flag("isOnlyArrow"),
    };
    for (int i = 1; i <= kNeededKeyColumns; ++i) {
        const std::string needed = row.Text(fmt::format("NeedTriggerKey{}", i));
        // Needed keys close up: with keys in columns 1 and 3 and null in the rest, they become
        // elements 0 and 1.
        if (needed != kNothing) pad.needkey.push_back(needed);
    }
    // Level 0 marks a pad that defines no level. AddOnce refuses a repeated level, so MaxLevel
    // counts distinct ones; CheckLevels then wants 1 to MaxLevel all present, so levels 1, 2 and 4
    // give 3 and fail for the absent level 3.
    if (const int level = row.Whole("Level")) {
        row.AddOnce(stage.LevelInfo, "Level", level,
                    {pad.triggerKeys, row.Whole("MaxStarPoint"), row.Whole("RewardMoney")});
        ++stage.MaxLevel;
    }
    for (const Area area : kAreas) {
        // The area's name may stand anywhere in the key. A limit of 0 leaves the area out, and a
        // second pad with a limit for the same area is a fault.
        if (!text::Contains(pad.triggerKeys, NameOf(area))) continue;
        if (const int points = row.Whole("LimitStarPoint")) row.AddOnce(stage.AreaInfo, "TriggerKey", area, points);
    }
    NoteWorkerPad(pad, stage);
    row.AddOnce(stage.TriggerInfo, "TriggerKey", pad.triggerKeys, pad);
}

void ReadFacility(const RowReader& row, StageSettingData& stage) {
    const auto key = row.Name<FacilityKeys>("FacilityKey");
    if (!key) return;
    FacilityInfo facility{.maxLevel = row.Whole("MaxLevel"), .maxRentalObj = row.Whole("MaxRentalObj")};
    // The end is included: a MaxLevel of 3 reads Lv0 to Lv3 and gives lists of four elements.
    for (int level = 0; level <= facility.maxLevel; ++level) {
        const auto cell = [&](std::string_view column) { return row.Whole(fmt::format("Lv{}_{}", level, column)); };
        facility.maxVisitor.push_back(cell("MaxVisitor"));
        facility.income.push_back(cell("Income"));
        facility.maintenaceCycle.push_back(cell("MaintenanceCycle"));
        // Pr_Income is not read for level 0; the 0 in its place keeps the index equal to the
        // level.
        facility.pr_Income.push_back(level == 0 ? 0 : cell("Pr_Income"));
    }
    row.AddOnce(stage.FacilityInfo, "FacilityKey", *key, facility);
}

void ReadRow(const RowReader& row, CSV csv) {
    switch (csv) {
        case CSV::TutorialSetting: return ReadTutorialStep(row);
        case CSV::Localazation: return ReadLocalisedText(row);
        case CSV::UpgradeSetting: return ReadOfficeLevel(row);
        case CSV::WorkerSetting: return ReadWorker(row);
        case CSV::WorkerUpgradeInfo: return ReadWorkerUpgrades(row);
        case CSV::SkinSetting_Player: return ReadPlayerSkin(row);
        case CSV::SkinSetting_Visitor: return ReadVisitorSkin(row);
        case CSV::RVItem: return ReadReward(row);
        case CSV::PassTicketCost: return ReadTicketCost(row);
        default: break;
    }
    // "Stage1_FacilityInfo" gives "Stage1". Pads and facilities are told apart by the order of the
    // CSV members, so the pad tables must stay before Stage1_FacilityInfo and the facility tables
    // from it on.
    const auto stage = EnumNamed<Stage>(text::Split(NameOf(csv), "_").front());
    if (!stage) return;
    (csv < CSV::Stage1_FacilityInfo ? ReadPad : ReadFacility)(row, GameInfo::StageSettingInfo().at(*stage));
}

} // namespace

// Ids are taken as 0 to Count() - 1, so a gap in them surfaces as a fault when the absent row is
// read.
void GameInfo::SetSetting(const CSVParse::DataBase& table, CSV csv) {
    for (int id = 0; id < table.Count(); ++id) ReadRow(RowReader(table, id), csv);
}

} // namespace VELMODEV
