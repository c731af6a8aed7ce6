#include "game/core/tables/ParsingManager.h"

#include <fmt/core.h>

#include "engine/storage/Assets.h"
#include "game/core/tables/GameInfo.h"

using namespace engine;

namespace VELMODEV {
namespace {

std::string FileOf(CSV csv) { return fmt::format("StageData/{}.csv", NameOf(csv)); }

/// New games and the stars are worked out from the levels, so no stage can do without them.
void CheckLevels(Stage stage) {
    const StageSettingData& setting = GameInfo::StageSettingInfo().at(stage);
    for (int level = 1; level <= std::max(setting.MaxLevel, 1); ++level) {
        if (!setting.LevelInfo.contains(level))
            throw TableFault(fmt::format("column Level: no row has level {}", level));
    }
}

} // namespace

void ParsingManager::ParsingSet() {
    for (const auto& [csv, name] : EnumeratorsOf<CSV>()) {
        try {
            GameInfo::SetSetting(LoadData(csv), csv);
            if (name.ends_with("TriggerInfo"))
                CheckLevels(static_cast<Stage>(IntOf(csv) - IntOf(CSV::Stage1_TriggerInfo)));
        } catch (const TableFault& fault) {
            throw TableFault(fmt::format("{}: {}", FileOf(csv), fault.what()));
        }
    }
}

CSVParse::DataBase ParsingManager::LoadData(CSV csv) {
    const auto content = ReadAsset(FileOf(csv));
    if (!content) throw TableFault("the file is missing or cannot be read");
    CSVParse::DataBase table;
    table.Load(*content);
    return table;
}

} // namespace VELMODEV
