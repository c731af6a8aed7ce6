#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/core/tables/StageSettingData.h"
#include "game/core/tables/TableRows.h"

namespace VELMODEV {

enum class CSV;
namespace CSVParse {
class DataBase;
} // namespace CSVParse

/// The design tables, filled once at start.
class GameInfo {
public:
    static std::vector<LocalazationData>& localazationDatas();
    static std::map<Stage, StageSettingData>& StageSettingInfo();
    /// By upgrade level.
    static std::map<int, UpgradeOfficeSetting>& UpgradeOfficeInfo();
    static std::map<std::string, RvItemSettingData>& RvItemSetting();
    static std::map<PassTicketCostType, PassTicektCost>& PassTicketCostInfo();
    /// By WorkType minus 2, so that cleaners are row 0.
    static std::map<int, VELMODEV::WorkerUpgradeInfo>& WorkerUpgradeInfo();
    static std::map<TutorialOrder, TutorialInfoData>& TutorialData();
    static std::map<int, PlayerSkinData>& skinPackageDatas();
    static std::map<int, WorkerStat>& workerStatDatas();
    static std::map<int, HireScripts>& hireWorkerScriptsDatas();

    /// Copies, in order of row id.
    static std::map<int, PlayerSkinData> skinDatasSortedDic() { return skinPackageDatas(); }
    static std::map<int, WorkerStat> workerDatasSortedDic() { return workerStatDatas(); }
    static std::map<int, HireScripts> hireWorkerScriptsDatasSortedDic() { return hireWorkerScriptsDatas(); }

    /// The tables of the stage being played.
    static const StageSettingData& SelectedStageSetting();

    static int GetUpgradeOfficeMaxLevel(Upgrade upgrade);
    /// Element i is the price of going from level i to the next.
    static std::vector<int> GetUpgradeOfficeCost(Upgrade upgrade);
    static int GetUpgradeValue(Upgrade upgrade, int level);
    static int GetMaxGoodsObjCount(FacilityKeys key);
    /// Income by level in the selected stage; null when the facility has no row there.
    static const std::vector<int>* GetInComeMoney(FacilityKeys key, BuildingProductType type);

    /// Takes in one parsed table. Raises a TableFault for a row that breaks its rules.
    static void SetSetting(const CSVParse::DataBase& table, CSV csv);
};

} // namespace VELMODEV
