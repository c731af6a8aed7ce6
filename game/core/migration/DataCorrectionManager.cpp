/*
 * Corrects the loaded save at boot along one of two paths, chosen by the old whole-game star
 * level. A save in the first versions' layout is converted to records for each stage, and the work
 * ends there. Any other has its lost records recovered first, then the pads of the stages reached
 * so far are updated if its version differs from the running one. Forced repair comes last, and
 * only on request.
 */
#include "game/core/migration/DataCorrectionManager.h"

#include <algorithm>
#include <array>

#include "engine/core/Runtime.h"
#include "engine/storage/FileStore.h"
#include "game/core/migration/Datacorrect.h"
#include "game/core/migration/LossRecovery.h"
#include "game/core/migration/VersionUpdate.h"
#include "game/core/save/DataManager.h"
#include "game/core/save/LocalDatabase.h"
#include "game/core/save/RangeChecks.h"
#include "game/core/tables/GameInfo.h"
#include "game/progression/pads/TriggerSaveData.h"

using namespace engine;

namespace VELMODEV {
namespace {

/// The whole-game star level at which each of the first versions' four stages was completed.
constexpr std::array kOldCompletionLevels{7, 13, 19, 25};

int TopLevelOf(Stage stage) { return GameInfo::StageSettingInfo().at(stage).MaxLevel; }

void Complete(Stage stage) {
    auto& stars = DataManager::user().stageStarData.at(stage);
    stars.StarLevel = TopLevelOf(stage);
    stars.LevelMax = true;
    Datacorrect(stage).Repair();
}

// The stage needs a star record already, since at() throws for one that is absent instead of
// adding it.
void StartAfresh(Stage stage) {
    DataManager::user().stageStarData.at(stage) = {};
    DataManager::user().progressStage = stage;
    DataManager::ResetData(stage);
    TriggerSaveData().Write(stage);
}

void SaveUserAndStage() {
    DataManager::SaveUser_Data(false);
    DataManager::SaveStage_Data();
}

void ConvertOldLayout(User& user) {
    // Walks up the stages until the old level falls short. A level of 15 passes 7 and 13, so the
    // first two stages are completed, and is below 19, so the third starts afresh. A level equal
    // to a limit counts as completed, and from 25 on all four are, which leaves the progress at
    // the fifth.
    for (std::size_t i = 0; i < kOldCompletionLevels.size(); ++i) {
        if (user.StarLevel < kOldCompletionLevels.at(i)) {
            StartAfresh(kStages.at(i));
            break;
        }
        Complete(kStages.at(i));
        // The stages that the first versions did not have are yet to be played, from the first of them on.
        user.progressStage = kStages.at(i + 1);
    }
    // The stage that was played may lie beyond the first one to be started afresh.
    BringSelectedStageIntoRange(user, Files().PathOf(LocalDatabase::PathOfKey(NameOf(DataCollection::User))));
    // Puts the old level below the limit that Init tests, so the conversion does not run again at
    // the next launch.
    user.StarLevel = -1;
    DataManager::tutorialData() = {IntOf(TutorialOrder::TutorialEnd), true, true};
    DataManager::SaveTutorial();
    SaveUserAndStage();
}

void UpdateVersion(User& user, const std::string& version) {
    for (const Stage stage : kStages) {
        // Relies on kStages being in the order of the enumeration, since the first stage beyond
        // the player's progress ends the loop.
        if (stage > user.progressStage) break;
        if (const auto pads = TriggerSaveData::Read(stage)) VersionUpdate(stage, *pads).Apply();
    }
    // Set after the updates, so an exception in one of them leaves the old version in place.
    user.Version = version;
    DataManager::SaveUser_Data(false);
}

void ForceRepair(const User& user) {
    for (const auto& [stage, stars] : user.stageStarData) {
        if (!stars.LevelMax || stars.StarLevel == TopLevelOf(stage)) continue;
        // Changes the entry under the loop in place; at() adds none, so the iteration stays valid.
        Complete(stage);
        SaveUserAndStage();
    }
}

} // namespace

void DataCorrectionManager::Init() {
    // Lives until Init returns, by the early return too, and so spans the writes of both paths.
    const SaveGroup group;
    User& user = DataManager::user();
    if (user.Version) Log(":::: versionChecker {}", *user.Version);
    // Only ever grows the list: new stages get a zero entry, and a longer saved list keeps its
    // tail.
    user.stageMoneys.resize(std::max(user.stageMoneys.size(), kStages.size()));

    if (user.StarLevel > 1) {
        Log(":::: 구 데이터입니다.");
        ConvertOldLayout(user);
        return;
    }
    RecoverLostRecords();
    const std::string& version = Runtime::Current().Options().appVersion;
    // A save without a version also compares as different from the running one, and so is updated
    // as well.
    if (user.Version != version) UpdateVersion(user, version);
    if (dataCorrection) ForceRepair(user);
}

} // namespace VELMODEV
