/*
 * Reads and writes the records of a data folder directly, as Base64 over JSON text, and lays out
 * whole folders for the trials. ArriveAt builds on the user that DataManager holds, so that must
 * be set up before a stage above 1 is asked for.
 */
#include "tools/survival/SaveFolder.h"

#include <fmt/core.h>

#include "engine/storage/Base64.h"
#include "game/core/save/DataManager.h"
#include "game/core/tables/GameInfo.h"

using namespace engine;
using namespace VELMODEV;
namespace fs = std::filesystem;

namespace survival {

Path FileOfRecord(const std::string& key) {
    return Path(DataManager::SaveDataFolder) / fmt::format("{}_SaveData{}", key, DataManager::json_extension);
}

std::string ReadRecord(const Path& folder, const std::string& key) {
    const auto bytes = ReadFile(folder / FileOfRecord(key));
    const auto text = bytes ? DecodeBase64(*bytes) : std::nullopt;
    if (!text) throw std::runtime_error(fmt::format("the save {} is missing or is not Base64", key));
    return *text;
}

void WriteRecord(const Path& folder, const std::string& key, const Json& record) {
    WriteBytes(folder / FileOfRecord(key), EncodeBase64(JsonText(record)));
}

// Takes the bytes as they are, without Base64, so that damaged content can be written too.
void WriteBytes(const Path& file, std::string_view bytes) { Disk().Write(file, bytes, Durability::Process); }

void CopyFolder(const Path& from, const Path& to) {
    // Cleared first, or files that exist only in the old copy would survive.
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive);
}

void ArriveAt(int stage, const Path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder / DataManager::SaveDataFolder);
    if (stage == 1) return;

    User user = DataManager::user();
    user.progressStage = user.SelectedStage = kStages.at(static_cast<std::size_t>(stage - 1));
    // The parks before it have been played to their end.
    for (const Stage finished : kStages) {
        if (finished >= user.progressStage) break;
        const StageSettingData& setting = GameInfo::StageSettingInfo().at(finished);
        // The points come from the level before the last: with a MaxLevel of 5 that is row 4. The
        // lower bound keeps a stage of a single level on row 1.
        user.stageStarData[finished] = {
            .LevelMax = true,
            .StarLevel = setting.MaxLevel,
            .StarPoint = setting.LevelInfo.at(std::max(setting.MaxLevel - 1, 1)).MaxStarPoint};
    }
    // The stage just before, counted from 0: for stage 3 this is number 1. The reward of its last
    // level becomes the starting money.
    const StageSettingData& before = GameInfo::StageSettingInfo().at(static_cast<Stage>(stage - 2));
    user.SetNextStageMoney(user.SelectedStage, before.LevelInfo.at(before.MaxLevel).RewardMoney);
    WriteRecord(folder, "User", ToJson(user));
    WriteRecord(folder, "Tutorial", ToJson(TutorialData{IntOf(TutorialOrder::TutorialEnd), true, true}));
}

} // namespace survival
