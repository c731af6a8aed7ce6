#include "game/core/tables/ParsingManager.h"

#include <fmt/core.h>

#include "engine/storage/Assets.h"
#include "game/core/tables/GameInfo.h"

using namespace engine;

namespace VELMODEV {
namespace {

std::string FileOf(CSV csv) { return fmt::format("StageData/{}.csv", NameOf(csv)); }

/// New games and the stars are worked out from the levels, so no stage can do without them.
void CheckLevels(Stage stage, const CSVParse::DataBase& table) {
    const StageSettingData& setting = GameInfo::StageSettingInfo().at(stage);
    for (int level = 1; level <= std::max(setting.MaxLevel, 1); ++level) {
        if (!setting.LevelInfo.contains(level))
            throw TableFault(fmt::format("{}: no row has level {}", table.Column("Level"), level));
    }
}

} // namespace

void ParsingManager::ParsingSet() {
    for (const auto& [csv, name] : EnumeratorsOf<CSV>()) {
        try {
            const CSVParse::DataBase table = LoadData(csv);
            GameInfo::SetSetting(table, csv);
            if (name.ends_with("TriggerInfo"))
                CheckLevels(static_cast<Stage>(IntOf(csv) - IntOf(CSV::Stage1_TriggerInfo)), table);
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
    // Whatever is worked out from a table may change a save, so only a whole table is taken.
    if (table.UnendedLine() > 0)
        throw TableFault(fmt::format("line {}: the file ends without a line feed, so this row would be left out",
                                     table.UnendedLine()));
    if (table.Count() == 0) throw TableFault("there is a header but no row");
    return table;
}

} // namespace VELMODEV
