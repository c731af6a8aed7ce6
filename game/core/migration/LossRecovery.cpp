#include "game/core/migration/LossRecovery.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/migration/VersionUpdate.h"
#include "game/core/save/DataManager.h"
#include "game/core/tables/GameInfo.h"
#include "game/progression/pads/PadKeys.h"

using namespace engine;

namespace VELMODEV {
namespace {

bool IsPastFirstPad(const TriggerSaveData& pads) {
    if (pads._savetriggerdata.contains(kFirstTriggerKey)) return false;
    return !pads._savetriggerdata.empty() || !pads._remainingtriggerkeydata.empty();
}

bool IsBuilt(Stage stage, FacilityKeys facility) {
    const auto& buildings = DataManager::stageDataDic().at(stage).buildingDatas;
    return buildings.contains(facility) && !buildings.at(facility).Islocked();
}

/// A stage's last level-up pays for the next one's first pad, and a restored level is not celebrated again.
void FundStageAfter(Stage stage) {
    if (stage == kStages.back()) return;
    const StageSettingData& setting = GameInfo::StageSettingInfo().at(stage);
    DataManager::user().SetNextStageMoney(static_cast<Stage>(IntOf(stage) + 1),
                                          setting.LevelInfo.at(setting.MaxLevel).RewardMoney);
}

void RecoverStage(Stage stage, const TriggerSaveData& pads) {
    User& user = DataManager::user();
    const bool parkLost = !IsBuilt(stage, FacilityKeys::TicketOffice);
    const bool starsLost = user.stageStarData.at(stage).StarPoint == 0;
    if (!parkLost && !starsLost) return;

    LogWarning("The saves of {} are behind its pads, and are restored from them.", NameOf(stage));
    VersionUpdate update(stage, pads);
    if (parkLost) update.RebuildRecord();
    update.Apply();
    if (starsLost) {
        user.progressStage = std::max(user.progressStage, stage);
        FundStageAfter(stage);
    }
    DataManager::SaveUser_Data(false);
}

/// The first step waits for the ticket office, and the first ride's pad shows only after it.
void RecoverTutorial() {
    if (DataManager::tutorialData().TutorialCount != IntOf(TutorialOrder::Build_TicketOffice)) return;
    if (!IsBuilt(Stage::Stage1, FacilityKeys::KidsRide01)) return;
    DataManager::tutorialData() = {IntOf(TutorialOrder::TutorialEnd), true, true};
    DataManager::SaveTutorial();
}

} // namespace

void RecoverLostRecords() {
    for (const Stage stage : kStages) {
        const auto pads = TriggerSaveData::Read(stage);
        if (!pads || !IsPastFirstPad(*pads)) continue;
        RecoverStage(stage, *pads);
        if (stage == Stage::Stage1) RecoverTutorial();
    }
}

} // namespace VELMODEV
