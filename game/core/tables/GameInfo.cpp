/*
 * Keeps the design tables in one Tables object that PerRun hands out, and answers lookups in them.
 * The accessors return references into that object, so the loading code fills the same maps that
 * the queries below read. Those queries work on the office levels or on the selected stage's
 * tables, so the tables must be loaded before they are asked.
 */
#include "game/core/tables/GameInfo.h"

#include "engine/core/PerRun.h"
#include "game/core/save/DataManager.h"

using namespace engine;

namespace VELMODEV {
namespace {

struct Tables {
    std::vector<LocalazationData> texts;
    std::map<Stage, StageSettingData> stages;
    std::map<int, UpgradeOfficeSetting> officeLevels;
    std::map<std::string, RvItemSettingData> rewards;
    std::map<PassTicketCostType, PassTicektCost> ticketCosts;
    std::map<int, WorkerUpgradeInfo> workerUpgrades;
    std::map<TutorialOrder, TutorialInfoData> tutorial;
    std::map<int, PlayerSkinData> skins;
    std::map<int, WorkerStat> workers;
    std::map<int, HireScripts> hireScripts;
};

int Pick(Upgrade upgrade, int ofSpeed, int ofPower) {
    if (upgrade == Upgrade::Speed) return ofSpeed;
    return upgrade == Upgrade::Power ? ofPower : 0;
}

} // namespace

std::vector<LocalazationData>& GameInfo::localazationDatas() { return PerRun<Tables>().texts; }
std::map<Stage, StageSettingData>& GameInfo::StageSettingInfo() { return PerRun<Tables>().stages; }
std::map<int, UpgradeOfficeSetting>& GameInfo::UpgradeOfficeInfo() { return PerRun<Tables>().officeLevels; }
std::map<std::string, RvItemSettingData>& GameInfo::RvItemSetting() { return PerRun<Tables>().rewards; }
std::map<PassTicketCostType, PassTicektCost>& GameInfo::PassTicketCostInfo() { return PerRun<Tables>().ticketCosts; }
std::map<int, WorkerUpgradeInfo>& GameInfo::WorkerUpgradeInfo() { return PerRun<Tables>().workerUpgrades; }
std::map<TutorialOrder, TutorialInfoData>& GameInfo::TutorialData() { return PerRun<Tables>().tutorial; }
std::map<int, PlayerSkinData>& GameInfo::skinPackageDatas() { return PerRun<Tables>().skins; }
std::map<int, WorkerStat>& GameInfo::workerStatDatas() { return PerRun<Tables>().workers; }
std::map<int, HireScripts>& GameInfo::hireWorkerScriptsDatas() { return PerRun<Tables>().hireScripts; }

// at() throws std::out_of_range when the selected stage has no entry, where operator[] would
// quietly add an empty one.
const StageSettingData& GameInfo::SelectedStageSetting() {
    return StageSettingInfo().at(DataManager::user().SelectedStage);
}

// Counts on levels that run from 0 without gaps: rows 0 to 4 give 5 - 1 = 4, and an empty table
// gives -1.
int GameInfo::GetUpgradeOfficeMaxLevel(Upgrade /*upgrade*/) { return static_cast<int>(UpgradeOfficeInfo().size()) - 1; }

std::vector<int> GameInfo::GetUpgradeOfficeCost(Upgrade upgrade) {
    std::vector<int> costs;
    for (const auto& [level, row] : UpgradeOfficeInfo()) {
        // Level 0 is the start and is not bought, so the cost in row 1 lands in element 0.
        if (level > 0) costs.push_back(Pick(upgrade, row.SpeedCost, row.PowerCost));
    }
    return costs;
}

int GameInfo::GetUpgradeValue(Upgrade upgrade, int level) {
    // Comes before the lookup, so None gives 0 even for a level without a row; for the others such
    // a level throws.
    if (upgrade == Upgrade::None) return 0;
    const UpgradeOfficeSetting& row = UpgradeOfficeInfo().at(level);
    return Pick(upgrade, row.SpeedValue, row.PowerValue);
}

int GameInfo::GetMaxGoodsObjCount(FacilityKeys key) { return SelectedStageSetting().FacilityInfo.at(key).maxRentalObj; }

const std::vector<int>* GameInfo::GetInComeMoney(FacilityKeys key, BuildingProductType type) {
    const auto& facilities = SelectedStageSetting().FacilityInfo;
    if (!facilities.contains(key)) return nullptr;
    // The pointer leads into the stored table, so it lasts only as long as that facility's entry.
    // A type other than Normal and Premium gives null too.
    if (type == BuildingProductType::Normal) return &facilities.at(key).income;
    return type == BuildingProductType::Premium ? &facilities.at(key).pr_Income : nullptr;
}

} // namespace VELMODEV
