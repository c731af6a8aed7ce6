/*
 * Overwrites the selected stage's records with those of a completed one. The star record comes
 * first, then the pads, the facilities and the workers; the stage and user data are saved after
 * these, and the tutorial is ended and saved last.
 */
#include "game/ui/developer/StageCompletion.h"

#include <algorithm>

#include "engine/storage/FileStore.h"
#include "game/characters/workers/WorkerSet.h"
#include "game/core/save/DataManager.h"
#include "game/core/tables/GameInfo.h"
#include "game/facilities/WorkerManager.h"
#include "game/progression/pads/TriggerManager.h"
#include "game/progression/tutorial/ProductionManager.h"

using namespace engine;

namespace VELMODEV {

namespace {

int CompletedLevel(FacilityKeys key, const BuildingData& record) {
    const Stage stage = DataManager::user().SelectedStage;
    // On these two stages an unlocked Playground01 goes to level 0. A locked one falls through to
    // the general rule and gets its top level.
    const bool walkThrough =
        key == FacilityKeys::Playground01 && !record.Islocked() && (stage == Stage::Stage2 || stage == Stage::Stage6);
    if (walkThrough || key == FacilityKeys::GoodsShop_01 || key == FacilityKeys::GoodsShop_02 ||
        key == FacilityKeys::PhotoZone)
        return 0;

    // A level that the facility's table lacks would have neither model nor income.
    const auto& facilities = GameInfo::SelectedStageSetting().FacilityInfo;
    // The lower of the two limits wins: a table that ends at 3 gives 3 if kTopLevel is higher. The
    // key is looked up first because `at` needs it to exist.
    return facilities.contains(key) ? std::min(facilities.at(key).maxLevel, BuildingData::kTopLevel)
                                    : BuildingData::kTopLevel;
}

void CompletePads(const LevelSetting& topLevel) {
    TriggerManager& pads = TriggerManager::Instance();
    // Starts from empty data, so earlier pad progress is dropped; what remains is the top level's
    // key and the opened areas.
    pads._triggerSaveData = {};
    pads._triggerSaveData._savetriggerdata[topLevel.Triggerkey] = 0;
    for (const Area area : kAreas) pads._triggerSaveData.OpenArea(NameOf(area));
    pads.SaveTriggerData();
}

void CompleteFacilities() {
    auto& records = DataManager::stageData().buildingDatas;
    for (auto entry = records.begin(); entry != records.end(); ++entry) {
        BuildingData& record = entry.value();
        record.Level = CompletedLevel(entry.key(), record);
        record.ModelingIndex = 0;
        record.HireStaff = entry.key() != FacilityKeys::PhotoZone;
    }
}

} // namespace

void CompleteSelectedStage() {
    const StageSettingData& tables = GameInfo::SelectedStageSetting();
    User& user = DataManager::user();
    // Returns before any write, otherwise a finished stage would have its star points, pads and
    // facility levels replaced.
    if (user.StageLevel() >= tables.MaxLevel) return;

    const SaveGroup together;
    // The points come from the entry one below the top, while the pads use the top entry: with a
    // MaxLevel of 10 these are entries 9 and 10.
    user.stageStarData[user.SelectedStage] = {.LevelMax = true,
                                              .StarLevel = tables.MaxLevel,
                                              .StarPoint = tables.LevelInfo.at(tables.MaxLevel - 1).MaxStarPoint};
    CompletePads(tables.LevelInfo.at(tables.MaxLevel));
    CompleteFacilities();
    for (const auto& slot : WorkerManager::Instance().workerSets) slot->CheatWorkerSetting();
    DataManager::SaveStage_Data();
    DataManager::SaveUser_Data(false);

    ProductionManager::Instance().TutorialSkipBtn();
    // Set after the skip call, so that TutorialEnd is the count that SaveTutorial finds.
    DataManager::tutorialData().TutorialCount = IntOf(TutorialOrder::TutorialEnd);
    DataManager::SaveTutorial();
}

} // namespace VELMODEV
