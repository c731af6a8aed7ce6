#include <gmock/gmock.h>

#include "game/core/tables/CSVParse.h"
#include "game/core/tables/GameInfo.h"
#include "game/core/text/LanguageManager.h"
#include "tests/game/core/SmallTables.h"

using namespace engine;
using namespace VELMODEV;
using testing::ElementsAre;

namespace {

TEST(CSVParse, KeepsBlanksAndQuotesAndDropsALastLineWithoutLineFeed) {
    CSVParse::DataBase table;
    table.Load("Id,A,B,C\r\n 1,\"x, y\rz,w\r\n+0,,b\n2,lost");
    EXPECT_EQ(table.Count(), 2);
    EXPECT_EQ(table.Get(1, "A"), "\"x");
    EXPECT_EQ(table.Get(1, "B"), " y z");
    EXPECT_EQ(table.Get(1, "C"), "w");
    EXPECT_EQ(table.Get(0, "A"), "");
    EXPECT_FALSE(table.Get(2, "A"));
    EXPECT_THROW(table.Get(0, "C"), TableFault);
}

TEST(LanguageManager, PutsCommasAndLineBreaksBackButSparesColourTags) {
    EXPECT_EQ(LanguageManager::ColorAndCommaReplace("<color=#f00>Red#1</color>#\\nnext"),
              "<color=#f00>Red,1</color>,\nnext");
}

TEST_F(SmallTables, StageTablesGivePadsLevelsAreasAndIncomes) {
    Boot();
    const StageSettingData& stage = GameInfo::SelectedStageSetting();
    EXPECT_EQ(stage.MaxLevel, 3);
    EXPECT_EQ(stage.LevelInfo.at(2).Triggerkey, "Area01_Unlock");
    EXPECT_EQ(stage.AreaInfo, (std::map<Area, int>{{Area::Area01_Unlock, 4}}));
    EXPECT_EQ(stage.TriggerInfo.back().first, "End");
    EXPECT_THAT(stage.TriggerInfo.at("End").needkey, ElementsAre("GoodsShop_01_Unlock", "Clean01Worker_Lv1"));
    EXPECT_TRUE(stage.TriggerInfo.at("End").isCamMove);
    EXPECT_FALSE(stage.TriggerInfo.at("End").isOnlyArrow);
    EXPECT_TRUE(stage.WorkerInfo.empty());

    EXPECT_THAT(*GameInfo::GetInComeMoney(FacilityKeys::Roller01, BuildingProductType::Normal), ElementsAre(5, 8));
    EXPECT_THAT(*GameInfo::GetInComeMoney(FacilityKeys::Roller01, BuildingProductType::Premium), ElementsAre(0, 12));
    EXPECT_EQ(GameInfo::GetInComeMoney(FacilityKeys::Viking, BuildingProductType::Normal), nullptr);
    EXPECT_EQ(GameInfo::GetMaxGoodsObjCount(FacilityKeys::GoodsShop_01), 6);
}

TEST_F(SmallTables, UpgradeListsSkipEmptyLevelsAndPriceTheNextOne) {
    WriteTable("UpgradeSetting", "Id,SpeedCost,SpeedValue,PowerCost,PowerValue\n2,20,3,22,7\n0,0,1,0,5\n1,10,2,11,6\n");
    WriteTable("WorkerUpgradeInfo",
               "Id,MaxWorkerCount,UpgradeLevelMax,PurchaseType,Hire_Cost_Money,Hire_Cost_Diamond,"
               "Power_Lv0_Value,Power_Lv1_Value,Power_Lv2_Value,Power_Lv3_Value\n"
               "0,3,3,Money,1,1,4,x,0,7\n");
    Boot();
    EXPECT_THAT(GameInfo::GetUpgradeOfficeCost(Upgrade::Power), ElementsAre(11, 22));
    EXPECT_EQ(GameInfo::GetUpgradeValue(Upgrade::Speed, 2), 3);
    EXPECT_THAT(GameInfo::WorkerUpgradeInfo().at(0).powerValue, ElementsAre(4, 7));
}

TEST_F(SmallTables, FaultyTableNamesFileRowAndColumnBeforeAnySaveIsTouched) {
    const std::string header = "Id,Type,PassTicketCost\n";
    const std::vector<std::pair<std::string, std::string>> faults{
        {"", "line 1"},
        {header + "one,RV,1\n", "line 2, column 1"},
        {header + "0,RV,1,2\n", "row 0, column 4"},
        {header + "0,RV\n", "row 0, column PassTicketCost"},
        {header + "0,RV,cheap\n", "row 0, column PassTicketCost"},
        {header + "0,RV,1\n1,RV,2\n", "row 1, column Type"},
        {header + "0,RV,1\n2,LevelUp,2\n", "row 1, column Type"},
    };
    for (const auto& [content, place] : faults) {
        WriteTable("PassTicketCost", content);
        EXPECT_THAT([this] { Boot(); },
                    testing::ThrowsMessage<TableFault>(testing::StartsWith("StageData/PassTicketCost.csv: " + place)));
    }
    std::filesystem::remove(TableFile("PassTicketCost"));
    EXPECT_THROW(Boot(), TableFault);
    EXPECT_FALSE(Files().Exists("SaveData"));
}

} // namespace
