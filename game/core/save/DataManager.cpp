/*
 * Loads the saved game once and hands out its records by reference. The constructor parses the
 * tables, then reads the user, the tutorial and each stage; what is missing or unreadable starts
 * from defaults, and what was read is brought into the range of the tables. The records live in
 * SavedGame, apart from DataManager, so the loaders and DataInitializer can use the static
 * accessors while the constructor is still running. The save methods write whatever the records
 * hold at that moment.
 */
#include "game/core/save/DataManager.h"

#include <set>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/Json.h"
#include "game/core/flow/SceneChanger.h"
#include "game/core/save/DataInitializer.h"
#include "game/core/save/LocalDatabase.h"
#include "game/core/save/RangeChecks.h"
#include "game/core/save/StageFile.h"
#include "game/core/tables/GameInfo.h"
#include "game/core/tables/ParsingManager.h"

using namespace engine;

namespace VELMODEV {
namespace {

struct SavedGame {
    User user;
    TutorialData tutorial;
    std::map<Stage, StageData> stages;
    bool stageFirstTime = false;
    bool cheat = false;
    bool userLost = false;
    std::set<Stage> stagesLost;
};

/// Gives a default to every skin that is new, or was stored as null.
void CompleteSkins(User& user) {
    auto& skins = user.userHasSkinList;
    if (skins.empty()) return DataInitializer::SkinListInit(user);
    // Never shrinks the list; BringIntoRange cuts off the skins that the table no longer has.
    skins.resize(std::max(skins.size(), GameInfo::skinPackageDatas().size()));
    for (const auto& [id, row] : GameInfo::skinPackageDatas()) {
        // An empty keyCode marks a record that was never filled in. Any other skin keeps its lock
        // and video count.
        if (skins.at(static_cast<std::size_t>(id)).keyCode.empty()) DataInitializer::SkinDataInit(id, user);
    }
}

void LoadUser() {
    User& user = DataManager::user();
    const std::string key = NameOf(DataCollection::User);
    Log("user File path: {}", LocalDatabase::PathOfKey(key));
    const bool loaded = LocalDatabase::GetData(key, [&user](const std::string& json) {
        user = Deserialize<User>(json);
        Log("<color=#ff8855>Load User Data </color>: {}", json);
    });
    if (loaded) {
        const std::string file = Files().PathOf(LocalDatabase::PathOfKey(key));
        // Goes before ProgressInit, which would otherwise turn a mark that doesn't belong here
        // into stages passed.
        BringOldLayoutMarkIntoRange(user, file);
        // Stage1 may simply mean that the file holds no progress, so it is worked out from the
        // star level; if that passes no stage, Stage1 stays.
        if (user.progressStage == Stage::Stage1) DataInitializer::ProgressInit(user);
        // Has to come before BringIntoRange, which writes a keyCode into every skin and so would
        // make the unfilled ones look complete.
        CompleteSkins(user);
        BringIntoRange(user, file);
    } else {
        PerRun<SavedGame>().userLost = true;
        DataInitializer::InitUserData();
        Log("<color=#ff8855>No User Data </color>");
    }
    // Stars that were loaded stay as they are; only stages without an entry get one.
    for (const Stage stage : kStages) user.stageStarData.try_emplace(stage);
    DataManager::SaveUser_Data(false);
}

void LoadTutorial() {
    const std::string key = NameOf(DataCollection::Tutorial);
    const bool loaded = LocalDatabase::GetData(key, [](const std::string& json) {
        DataManager::tutorialData() = Deserialize<TutorialData>(json);
        Log("<color=#ff8855>Load Tutorial Data </color>: {}", json);
    });
    // A corrected step stays in memory until the next SaveTutorial, whereas the user's record is
    // written back on every load.
    if (loaded) return BringIntoRange(DataManager::tutorialData(), Files().PathOf(LocalDatabase::PathOfKey(key)));
    DataInitializer::InitTutorialData();
    Log("<color=#ff8855>No Tutorial Data </color>");
}

/// Adds the records that the stage's tables call for, keeps the result and saves it.
void Adopt(Stage stage, StageData record) {
    const StageSettingData& setting = GameInfo::StageSettingInfo().at(stage);
    // try_emplace leaves saved records alone, so a facility or worker added to the tables later
    // joins an old save with its defaults.
    for (const auto& [key, row] : setting.FacilityInfo)
        record.buildingDatas.try_emplace(key, DataInitializer::InitBuildingData(key));
    for (const auto& [slot, row] : setting.WorkerInfo)
        record.workerDatas.try_emplace(slot, DataInitializer::InitWorkerData());
    // The record must be in the dictionary first, because SaveStage_Data looks it up there with
    // `at`.
    DataManager::stageDataDic()[stage] = std::move(record);
    DataManager::SaveStage_Data(stage);
}

void LoadStage(Stage stage) {
    StageData record;
    const std::string file = Files().PathOf(LocalDatabase::PathOfKey(NameOf(stage)));
    const bool loaded = LocalDatabase::GetData(NameOf(stage), [&](const std::string& json) {
        record = StageFromJson(json, file);
        Log("<color=#ff8855>Load Stage Data, {} </color> : {}", NameOf(stage), json);
    });
    // A lost stage goes on with the empty record through the same steps as a loaded one, and Adopt
    // fills it and writes a new file.
    if (!loaded) {
        Log("<color=#ff8855>No {} Data </color>", NameOf(stage));
        PerRun<SavedGame>().stagesLost.insert(stage);
    }
    BringIntoRange(record, stage, file);
    Adopt(stage, std::move(record));
}

} // namespace

DataManager::DataManager() {
    for (const Stage stage : kStages) GameInfo::StageSettingInfo()[stage] = {};
    ParsingManager::ParsingSet();

    // The tables must be parsed by now, as the loaders take skins, limits, facilities and workers
    // from them.
    LoadUser();
    LoadTutorial();
    for (const Stage stage : kStages) LoadStage(stage);
    // Set last, so an exception from the tables or a loader leaves it unset.
    SceneChanger::isDataReady() = true;
}

DataManager& DataManager::Instance() { return PerRun<DataManager>(); }

User& DataManager::user() { return PerRun<SavedGame>().user; }
TutorialData& DataManager::tutorialData() { return PerRun<SavedGame>().tutorial; }
std::map<Stage, StageData>& DataManager::stageDataDic() { return PerRun<SavedGame>().stages; }
// Raises an exception if the selected stage has no record yet, so it is of use only after the
// stages are loaded.
StageData& DataManager::stageData() { return stageDataDic().at(user().SelectedStage); }
bool& DataManager::stageFirstTime() { return PerRun<SavedGame>().stageFirstTime; }
bool& DataManager::cheat() { return PerRun<SavedGame>().cheat; }
bool DataManager::UserWasLost() { return PerRun<SavedGame>().userLost; }
bool DataManager::StageWasLost(Stage stage) { return PerRun<SavedGame>().stagesLost.contains(stage); }

void DataManager::SaveUser_Data(bool animate) { LocalDatabase::SetData(DataCollection::User, user(), animate); }

void DataManager::SaveStage_Data() { SaveStage_Data(user().SelectedStage); }

void DataManager::SaveStage_Data(Stage stage) {
    LocalDatabase::SetData(NameOf(stage), StageToJson(stageDataDic().at(stage)));
}

void DataManager::SaveTutorial() {
    LocalDatabase::SetData(NameOf(DataCollection::Tutorial), Serialize(tutorialData()));
}

// Only the stage's own record starts afresh; its stars and money are in the user's record and
// stay.
void DataManager::ResetData(Stage stage) { Adopt(stage, {}); }

std::string DataManager::SerializeTupleKey(WorkerSlot slot) {
    return fmt::format("{},{}", NameOf(slot.workType), NameOf(slot.workCount));
}

WorkerSlot DataManager::DeserializeTupleKey(const std::string& key) {
    const std::vector<std::string> names = text::Split(key, ",");
    const auto type = EnumNamed<WorkType>(names.front());
    const auto count = EnumNamed<WorkCount>(names.back());
    // The number of names is checked as well, since the first and last alone would let
    // "Clean,x,Worker01" through.
    if (names.size() != 2 || !type || !count) throw std::invalid_argument(fmt::format("\"{}\" names no worker.", key));
    return {*type, *count};
}

} // namespace VELMODEV
