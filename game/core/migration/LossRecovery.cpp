#include "game/core/migration/LossRecovery.h"

#include <algorithm>
#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/FileStore.h"
#include "game/core/migration/VersionUpdate.h"
#include "game/core/save/DataManager.h"
#include "game/core/save/LocalDatabase.h"
#include "game/core/save/RangeChecks.h"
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

using IsPaid = std::function<bool(const std::string& key)>;

/// The pad is on offer, or waits with the right prerequisites ticked off, just as the purchases so far would have it.
bool StandsAsItShould(const TriggerInfoData& pad, const TriggerSaveData& pads, const IsPaid& isPaid) {
    const std::string& key = pad.triggerKeys;
    const bool offered = pads._savetriggerdata.contains(key);
    const bool due = std::ranges::all_of(pad.needkey, isPaid);
    if (isPaid(key)) return due && !offered;
    if (due) return offered || EnumNamed<Area>(key);

    const auto waiting = pads._remainingtriggerkeydata.find(key);
    return !offered && std::ranges::all_of(pad.needkey, [&](const std::string& needed) {
        const bool ticked =
            waiting != pads._remainingtriggerkeydata.end() && std::ranges::count(waiting->second, needed) > 0;
        return ticked == isPaid(needed);
    });
}

bool StarsFitPurchases(const User::StageStarData& stars, const StageSettingData& setting, const IsPaid& isPaid) {
    int earned = 0;
    for (const auto& [key, pad] : setting.TriggerInfo) earned += isPaid(key) ? pad.exp : 0;
    if (stars.StarLevel > 1 && stars.StarPoint < setting.LevelInfo.at(stars.StarLevel - 1).MaxStarPoint) return false;
    // Purchases at the top level bring no points.
    return stars.StarLevel == setting.MaxLevel ? stars.StarPoint <= earned : stars.StarPoint == earned;
}

/// Play leaves a stage's three saves in step. Those from other tables, and a stage that a conversion has declared
/// complete, cannot be held to that.
bool SavesContradict(Stage stage, const TriggerSaveData& pads, VersionUpdate& update) {
    const User& user = DataManager::user();
    const User::StageStarData& stars = user.stageStarData.at(stage);
    if (stars.LevelMax || user.Version != Runtime::Current().Options().appVersion) return false;
    // With nothing on offer, the stage works its pads out anew when it is entered.
    if (pads._savetriggerdata.empty()) return false;

    const StageSettingData& setting = GameInfo::StageSettingInfo().at(stage);
    const IsPaid isPaid = [&](const std::string& key) { return pads.IsAreaOpen(key) || update.RecordsShowPaid(key); };
    return !StarsFitPurchases(stars, setting, isPaid) ||
           !std::ranges::all_of(setting.TriggerInfo,
                                [&](const auto& row) { return StandsAsItShould(row.second, pads, isPaid); });
}

/// A stage's last level-up pays for the next one's first pad, and a restored level is not celebrated again.
void FundStageAfter(Stage stage) {
    if (stage == kStages.back()) return;
    const StageSettingData& setting = GameInfo::StageSettingInfo().at(stage);
    float& wallet = DataManager::user().stageMoney().at(static_cast<std::size_t>(IntOf(stage)) + 1);
    wallet = std::max(wallet, static_cast<float>(setting.LevelInfo.at(setting.MaxLevel).RewardMoney));
}

bool IsComplete(Stage stage) {
    return DataManager::user().stageStarData.at(stage).StarLevel >= GameInfo::StageSettingInfo().at(stage).MaxLevel;
}

/// A save that could not be read is restored from the others. Saves that were all read and still disagree have been
/// edited, and keep only what they all show.
void RecoverStage(Stage stage, const TriggerSaveData& pads) {
    const bool wasComplete = IsComplete(stage);
    const bool recordLost = DataManager::StageWasLost(stage);
    const bool starsLost = DataManager::UserWasLost();
    VersionUpdate update(stage, pads);
    if (recordLost) {
        LogWarning("The record of {} was lost, and is restored from its other saves.", NameOf(stage));
        update.RebuildRecord();
    } else if (SavesContradict(stage, pads, update)) {
        LogWarning("The saves of {} do not agree; only what they all show is kept.", NameOf(stage));
        update.KeepAgreed(!starsLost);
    } else if (starsLost) {
        LogWarning("The stars of {} were lost, and are restored from its other saves.", NameOf(stage));
        update.KeepAgreed(false);
    } else {
        return;
    }
    update.Apply();
    User& user = DataManager::user();
    user.progressStage = std::max(user.progressStage, stage);
    if (starsLost && !wasComplete && IsComplete(stage)) FundStageAfter(stage);
    // A stage that is no longer complete closes the ones after it.
    BringIntoRange(user, Files().PathOf(LocalDatabase::PathOfKey(NameOf(DataCollection::User))));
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
    // Without the player's file, how far the player came is told by the stages themselves, one finished after another.
    const bool progressLost = DataManager::UserWasLost();
    for (const Stage stage : kStages) {
        if (!progressLost && stage > DataManager::user().progressStage) break;
        const auto pads = TriggerSaveData::Read(stage);
        if (pads && IsPastFirstPad(*pads)) {
            RecoverStage(stage, *pads);
            if (stage == Stage::Stage1) RecoverTutorial();
        }
        if (progressLost && !IsComplete(stage)) break;
    }
}

} // namespace VELMODEV
