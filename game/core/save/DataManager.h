#pragma once

#include <map>
#include <string>

#include "engine/storage/FileStore.h"
#include "game/core/save/StageData.h"
#include "game/core/save/TutorialData.h"
#include "game/core/save/User.h"

namespace VELMODEV {

/// Owns the saved game for the whole run. Change the records in place, then ask for a save; put the saves of one
/// purchase in an engine::SaveGroup, so that they land together.
class DataManager {
public:
    static constexpr const char* json_extension = ".json";
    static constexpr const char* SaveDataFolder = "SaveData";

    /// Reads the design tables, then loads or creates every record. A faulty table raises a TableFault before any
    /// save is touched.
    DataManager();
    static DataManager& Instance();

    static DB::User& user();
    static TutorialData& tutorialData();
    static std::map<Stage, StageData>& stageDataDic();
    /// The record of the selected stage.
    static StageData& stageData();
    /// Set on the first entry into a stage, until its free skin has been granted.
    static bool& stageFirstTime();
    /// The developer panel's cheat mode.
    static bool& cheat();
    /// Whether the player's file, or a stage's, was missing or unreadable when the game loaded, and so started from
    /// its defaults.
    static bool UserWasLost();
    static bool StageWasLost(Stage stage);

    /// With `animate` the record's OnValueChanged is raised first, which plays the star gauge.
    static void SaveUser_Data(bool animate);
    static void SaveStage_Data();
    static void SaveStage_Data(Stage stage);
    static void SaveTutorial();
    /// Starts a stage's record afresh and saves it.
    static void ResetData(Stage stage);

    /// Such as "Clean,Worker01".
    static std::string SerializeTupleKey(WorkerSlot slot);
    /// Raises an exception for any other text.
    static WorkerSlot DeserializeTupleKey(const std::string& key);
};

} // namespace VELMODEV
