#include "game/core/save/RangeChecks.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/core/save/DataManager.h"
#include "game/core/tables/GameInfo.h"

using namespace engine;

namespace VELMODEV {
namespace {

/// Far above anything that play can reach, and far enough below the largest int to be added to.
constexpr int kLargestCount = 1'000'000'000;

/// Names the file that the record was read from.
template <class... Args>
void Warn(std::string_view file, fmt::format_string<Args...> format, Args&&... args) {
    LogWarning("{}: {}", file, fmt::format(format, std::forward<Args>(args)...));
}

template <class T>
void Limit(std::string_view file, T& value, T lowest, T highest, std::string_view what) {
    const T limited = std::clamp(value, lowest, std::max(lowest, highest));
    if (limited == value) return;
    using Shown = std::conditional_t<std::is_enum_v<T>, int, T>;
    Warn(file, "The saved {} was {}, which is out of range; it is now {}.", what, static_cast<Shown>(value),
         static_cast<Shown>(limited));
    value = limited;
}

template <class List>
int LastIndexOf(const List& list) {
    return static_cast<int>(list.size()) - 1;
}

void CheckSkins(User& user, std::string_view file) {
    const auto& rows = GameInfo::skinPackageDatas();
    auto& skins = user.userHasSkinList;
    if (skins.size() > rows.size()) {
        Warn(file, "{} saved skins no longer exist.", skins.size() - rows.size());
        skins.resize(rows.size());
    }
    for (std::size_t id = 0; id < skins.size(); ++id) {
        const PlayerSkinData& row = rows.at(static_cast<int>(id));
        skins[id].keyCode = row.num;
        // Each video lowers the ticket price, and the last one that the price asks for unlocks the skin.
        Limit(file, skins[id].currentVideoCount, 0, row.costVideo - 1, "video count");
    }
    Limit(file, user.currentSkinNum, 0, LastIndexOf(rows), "skin");
    // Free skins go with the stage and are worn without being owned.
    const auto worn = rows.find(user.currentSkinNum);
    const auto id = static_cast<std::size_t>(user.currentSkinNum);
    if (worn == rows.end() || (worn->second.costVideo == 0 && worn->second.costDia == 0)) return;
    if (id < skins.size() && skins[id].isLocked) {
        Warn(file, "The saved skin {} is not owned; the first skin is worn instead.", user.currentSkinNum);
        user.currentSkinNum = 0;
    }
}

/// The level that a stage's points have reached, with no level-up left to come.
int LevelOfPoints(const StageSettingData& setting, int points) {
    int level = 1;
    while (level < setting.MaxLevel && setting.LevelInfo.contains(level) &&
           points >= setting.LevelInfo.at(level).MaxStarPoint) {
        ++level;
    }
    return level;
}

/// All that a stage's pads can give.
int PointsOfAllPads(const StageSettingData& setting) {
    int points = 0;
    for (const auto& [key, pad] : setting.TriggerInfo) points += std::max(pad.exp, 0);
    return points;
}

/// Play leaves at most one level-up still to be shown, with its reward, when it stops; a points total crosses one
/// level at a time. Any other level is taken from the points, so that no reward is paid that was not earned, nor twice.
void CheckStars(User::StageStarData& stars, const StageSettingData& setting, std::string_view file) {
    Limit(file, stars.StarPoint, 0, PointsOfAllPads(setting), "star points");
    // A stage completed by a conversion or a repair holds only the points of the pads that it walked.
    if (stars.LevelMax && stars.StarLevel == setting.MaxLevel) return;
    const int reached = LevelOfPoints(setting, stars.StarPoint);
    if (stars.StarLevel >= std::max(reached - 1, 1) && stars.StarLevel <= reached) return;
    Limit(file, stars.StarLevel, reached, reached, "star level");
}

bool IsComplete(const User& user, Stage stage) {
    const auto stars = user.stageStarData.find(stage);
    return stars != user.stageStarData.end() &&
           stars->second.StarLevel >= GameInfo::StageSettingInfo().at(stage).MaxLevel;
}

void CheckBuilding(BuildingData& building, FacilityKeys key, const StageSettingData& setting, std::string_view file) {
    const auto row = setting.FacilityInfo.find(key);
    const int topLevel = row == setting.FacilityInfo.end() ? BuildingData::kTopLevel : row->second.maxLevel;
    Limit(file, building.Level, -1, std::min(topLevel, BuildingData::kTopLevel), "facility level");
    Limit(file, building.ModelingIndex, 0, BuildingData::kVariantCount - 1, "facility variant");
}

void CheckWorker(WorkerData& worker, WorkerSlot slot, std::string_view file) {
    // A record is made with no type; its slot fills that in.
    if (worker.workType != WorkType::None) {
        Limit(file, worker.workType, slot.workType, slot.workType, "worker type");
        Limit(file, worker.workCount, slot.workCount, slot.workCount, "worker number");
    }
    const auto& rows = GameInfo::WorkerUpgradeInfo();
    const auto row = rows.find(IntOf(slot.workType) - IntOf(WorkType::Clean));
    if (row == rows.end()) return;
    Limit(file, worker.SpeedLevel, 0, LastIndexOf(row->second.speedValue), "worker speed level");
    Limit(file, worker.PowerLevel, 0, LastIndexOf(row->second.powerValue), "worker power level");
}

/// The map opens a stage once the one before it is complete.
void BringFurthestStageIntoRange(User& user, std::string_view file) {
    const auto open = std::ranges::find_if(kStages, [&](Stage stage) { return !IsComplete(user, stage); });
    Limit(file, user.progressStage, Stage::Stage1, open == kStages.end() ? Stage::End : *open, "furthest stage");
}

} // namespace

void BringSelectedStageIntoRange(User& user, std::string_view file) {
    const Stage furthest = std::min(user.progressStage, kStages.back());
    const Stage next{IntOf(furthest) + 1};
    if (next <= kStages.back() && user.SelectedStage == next && IsComplete(user, furthest)) return;
    Limit(file, user.SelectedStage, kStages.front(), furthest, "stage");
}

void BringOldLayoutMarkIntoRange(User& user, std::string_view file) {
    if (user.StarLevel <= 1 || user.Version != Runtime::Current().Options().appVersion) return;
    Warn(file, "The saved whole-game star level {} belongs to no save of this version; it is taken as -1.",
         user.StarLevel);
    user.StarLevel = -1;
}

void BringIntoRange(User& user, std::string_view file) {
    Limit(file, user.progressStage, Stage::Stage1, Stage::End, "furthest stage");
    CheckSkins(user, file);
    for (float& money : user.stageMoneys) Limit(file, money, 0.0f, static_cast<float>(kLargestCount), "money");
    Limit(file, user.passTicket, 0.0f, static_cast<float>(kLargestCount), "tickets");

    for (const Stage beyond : {Stage::End, Stage::Stage8}) {
        if (user.stageStarData.erase(beyond) > 0) Warn(file, "The saved stars of {} are left out.", NameOf(beyond));
    }
    for (auto entry = user.stageStarData.begin(); entry != user.stageStarData.end(); ++entry) {
        CheckStars(entry.value(), GameInfo::StageSettingInfo().at(entry.key()), file);
    }
    BringFurthestStageIntoRange(user, file);
    BringSelectedStageIntoRange(user, file);
}

void BringIntoRange(TutorialData& tutorial, std::string_view file) {
    Limit(file, tutorial.TutorialCount, 0, IntOf(TutorialOrder::TutorialEnd), "tutorial step");
}

void BringIntoRange(StageData& record, Stage stage, std::string_view file) {
    const StageSettingData& setting = GameInfo::StageSettingInfo().at(stage);
    for (auto entry = record.buildingDatas.begin(); entry != record.buildingDatas.end(); ++entry) {
        CheckBuilding(entry.value(), entry.key(), setting, file);
    }
    for (auto entry = record.workerDatas.begin(); entry != record.workerDatas.end(); ++entry) {
        CheckWorker(entry.value(), entry.key(), file);
    }
    Limit(file, record.upgradeOfficeData.Power, 0, GameInfo::GetUpgradeOfficeMaxLevel(Upgrade::Power),
          "office power level");
    Limit(file, record.upgradeOfficeData.Speed, 0, GameInfo::GetUpgradeOfficeMaxLevel(Upgrade::Speed),
          "office speed level");
}

} // namespace VELMODEV
