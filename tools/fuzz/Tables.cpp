#include <algorithm>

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

/// False when the step refused its input. The refusal must show the cell whole, NUL bytes and line breaks too, and
/// say where it is.
template <class Step>
bool Accepts(Step step) {
    try {
        step();
        return true;
    } catch (const TableFault& fault) {
        const std::string_view message = fault.what();
        Require(std::ranges::none_of(message, [](unsigned char c) { return c < ' ' || c == 0x7f; }),
                "a table's message holds no control character");
        Require(message.starts_with("line ") || message.starts_with("there is no row"), "a table's message says where");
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
