#include "game/core/tables/GameInfo.h"
#include "game/core/tables/ParsingManager.h"
#include "tools/fuzz/FuzzedRun.h"

using namespace engine;
using namespace VELMODEV;

namespace fuzz {
namespace {

void ForgetTables() {
    for (const Stage stage : kStages) GameInfo::StageSettingInfo()[stage] = {};
    GameInfo::localazationDatas().clear();
    GameInfo::UpgradeOfficeInfo().clear();
    GameInfo::RvItemSetting().clear();
    GameInfo::PassTicketCostInfo().clear();
    GameInfo::WorkerUpgradeInfo().clear();
    GameInfo::TutorialData().clear();
    GameInfo::skinPackageDatas().clear();
    GameInfo::workerStatDatas().clear();
}

/// False when the step refused its input.
template <class Step>
bool Accepts(Step step) {
    try {
        step();
        return true;
    } catch (const TableFault&) {
        return false;
    }
}

} // namespace

void Read(std::string_view input) {
    CSVParse::DataBase table;
    if (!Accepts([&] { table.Load(input); })) return;
    ForgetTables();
    for (const auto& entry : EnumeratorsOf<CSV>()) {
        const auto& [kind, name] = entry;
        // The stages' tables are all read alike.
        if (name.starts_with("Stage") && !name.starts_with("Stage1")) continue;
        Accepts([&] { GameInfo::SetSetting(table, kind); });
    }
}

} // namespace fuzz
