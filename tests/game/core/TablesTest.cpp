/*
 * Feeds the table loader good and broken CSV files and checks the values it yields or the exact
 * place its faults name. The SmallTables tests write a table into a temporary folder with
 * WriteTable and call Boot, which launches again and loads tables and saves. A good table is then
 * read through GameInfo, while a broken one must make Boot throw a TableFault. Two tests also
 * check that a failed start leaves the saves alone. The first two tests need no launch and call
 * the parser and the text replacement directly.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/Strings.h"
#include "engine/storage/Disk.h"
#include "game/core/tables/CSV.h"
#include "game/core/tables/CSVParse.h"
#include "game/core/tables/GameInfo.h"
#include "game/core/text/LanguageManager.h"
#include "tests/game/core/SmallTables.h"

using namespace engine;
using namespace VELMODEV;
using testing::ElementsAre;
using namespace std::string_literals;

namespace {

TEST(CSVParse, KeepsBlanksAndQuotesAndDropsALastLineWithoutLineFeed) {
    CSVParse::DataBase table;
    // Quotes do not protect a comma, so "x and y fall into separate cells, and the lone carriage
    // return inside a cell becomes a space. The ids " 1" and "+0" read as 1 and 0. The last line
    // has no line feed and is dropped, hence two rows.
    table.Load("Id,A,B,C\r\n 1,\"x, y\rz,w\r\n+0,,b\n2,lost");
    EXPECT_EQ(table.Count(), 2);
    EXPECT_EQ(table.Get(1, "A"), "\"x");
    EXPECT_EQ(table.Get(1, "B"), " y z");
    EXPECT_EQ(table.Get(1, "C"), "w");
    EXPECT_EQ(table.Get(0, "A"), "");
    // A row that does not exist gives an empty result, while a cell missing from an existing row
    // throws: row 0 ends after B, so asking for its C is a fault. Its blank A is a present cell
    // and reads as an empty string.
    EXPECT_FALSE(table.Get(2, "A"));
    EXPECT_THROW(table.Get(0, "C"), TableFault);
}

TEST(LanguageManager, PutsCommasAndLineBreaksBackButSparesColourTags) {
    // Outside tags # stands for a comma, and a backslash followed by n stands for a line break.
    // The # in the colour tag must stay, or the tag would no longer hold a colour.
    EXPECT_EQ(LanguageManager::ColorAndCommaReplace("<color=#f00>Red#1</color>#\\nnext"),
              "<color=#f00>Red,1</color>,\nnext");
}

TEST_F(SmallTables, StageTablesGivePadsLevelsAreasAndIncomes) {
    Boot();
    const StageSettingData& stage = GameInfo::SelectedStageSetting();
    // The highest number in the Level column: the rows hold 1, 2 and 3, and 0 where a pad defines
    // no level.
    EXPECT_EQ(stage.MaxLevel, 3);
    EXPECT_EQ(stage.LevelInfo.at(2).Triggerkey, "Area01_Unlock");
    EXPECT_EQ(stage.AreaInfo, (std::map<Area, int>{{Area::Area01_Unlock, 4}}));
    EXPECT_EQ(stage.TriggerInfo.back().first, "End");
    // The row has eight key columns, and the six that say null are left out of the list.
    EXPECT_THAT(stage.TriggerInfo.at("End").needkey, ElementsAre("GoodsShop_01_Unlock", "Clean01Worker_Lv1"));
    // The cell holds tRUE, so letter case does not matter; the no in the next column reads as
    // false.
    EXPECT_TRUE(stage.TriggerInfo.at("End").isCamMove);
    EXPECT_FALSE(stage.TriggerInfo.at("End").isOnlyArrow);
    EXPECT_TRUE(stage.WorkerInfo.empty());

    EXPECT_THAT(*GameInfo::GetInComeMoney(FacilityKeys::Roller01, BuildingProductType::Normal), ElementsAre(5, 8));
    // The table has no premium column for level 0, so that level is filled with 0. The list keeps
    // one entry per level, and 12 stays at index 1.
    EXPECT_THAT(*GameInfo::GetInComeMoney(FacilityKeys::Roller01, BuildingProductType::Premium), ElementsAre(0, 12));
    EXPECT_EQ(GameInfo::GetInComeMoney(FacilityKeys::Viking, BuildingProductType::Normal), nullptr);
    EXPECT_EQ(GameInfo::GetMaxGoodsObjCount(FacilityKeys::GoodsShop_01), 6);
}

TEST_F(SmallTables, UpgradeListsSkipLevelsWithoutColumnOrNumberAndPriceTheNextOne) {
    // The rows are out of order on purpose: prices and values must follow the ids, not the lines.
    WriteTable("UpgradeSetting", "Id,SpeedCost,SpeedValue,PowerCost,PowerValue\n2,20,3,22,7\n0,0,1,0,5\n1,10,2,11,6\n");
    const std::string workers =
        "Id,MaxWorkerCount,UpgradeLevelMax,PurchaseType,Hire_Cost_Money,Hire_Cost_Diamond,"
        "Power_Lv0_Value,Power_Lv2_Value,Power_Lv3_Value\n";
    WriteTable("WorkerUpgradeInfo", workers + "0,3,3,Money,1,1,4,0,7\n");
    Boot();
    // The cost of id 0 is left out, so index 0 holds the price of going from level 0 to level 1:
    // 11 from row 1, then 22 from row 2.
    EXPECT_THAT(GameInfo::GetUpgradeOfficeCost(Upgrade::Power), ElementsAre(11, 22));
    EXPECT_EQ(GameInfo::GetUpgradeValue(Upgrade::Speed, 2), 3);
    // There is no column for level 1, and level 2 holds 0, so both are skipped. The 7 of level 3
    // therefore sits at index 1, and an index into this list is not a level number.
    EXPECT_THAT(GameInfo::WorkerUpgradeInfo().at(0).powerValue, ElementsAre(4, 7));

    // A row that stops short would lower the top level that saved workers are held to.
    WriteTable("WorkerUpgradeInfo", workers + "0,3,3,Money,1,1,4,0,7\n1,3,3,Money,1,1,4,0\n");
    EXPECT_THAT([this] { Boot(); },
                testing::ThrowsMessage<TableFault>(testing::StrEq(
                    "StageData/WorkerUpgradeInfo.csv: line 3, column 9 (Power_Lv3_Value): the cell is missing")));
}

TEST_F(SmallTables, FaultyTableNamesFileRowAndColumnBeforeAnySaveIsTouched) {
    const std::string header = "Id,Type,PassTicketCost\n";
    const std::vector<std::pair<std::string, std::string>> faults{
        {"", "line 1: there is no header line"},
        {header, "there is a header but no row"},
        {header + "0,RV,1\n1,LevelUp,2", "line 3: the file ends without a line feed"},
        {header + "one,RV,1\n", "line 2, column 1: \"one\" is not a row id"},
        {header + "0,RV,1,2\n", "line 2, column 4: the header has only 3 columns"},
        {header + "0,RV\n", "line 2, column 3 (PassTicketCost): the cell is missing"},
        {"Id,Type\n0,RV\n", "line 1: the header has no column \"PassTicketCost\""},
        {"Id,Type,Type\n0,RV,RV\n", "line 1, column 3: \"Type\" is column 2 too"},
        {header + "0,RV,\n", "line 2, column 3 (PassTicketCost): \"\" is empty, and the cell must hold a whole number"},
        {header + "0,RV,1\n1,RV,2\n", "line 3, column 2 (Type): \"RV\" is in an earlier row too"},
        {header + "0,RV,1\n2,LevelUp,2\n", "there is no row with id 1"},
        {header + "0,RV,1\n0,LevelUp,2\n", "line 3, column 1: row id 0 is on line 2 too"},
        // Rows are taken in the order of their ids, but counted as the file's lines.
        {header + "1,RV,1\r\n0,LevelUp,cheap\r\n", "line 3, column 3 (PassTicketCost): \"cheap\" is not"},
        {header + "0,RV,1\n1,Mainplace,2\0 free\n2,LevelUp,3\n"s,
         "line 3, column 3 (PassTicketCost): \"2\\x00 free\" is not a whole number"},
    };
    for (const auto& [content, message] : faults) {
        WriteTable("PassTicketCost", content);
        EXPECT_THAT([this] { Boot(); },
                    testing::ThrowsMessage<TableFault>(testing::StartsWith("StageData/PassTicketCost.csv: " + message)))
            << content;
    }
    std::filesystem::remove(TableFile("PassTicketCost"));
    EXPECT_THROW(Boot(), TableFault);
    // None of the failed starts may have created save data, so the tables have to be checked
    // before saves are written.
    EXPECT_FALSE(Files().Exists("SaveData"));
}

/// Each cell holds what its field cannot take; the rest of the row is shipped as it is.
struct NumberCase {
    std::string table;
    std::string row;
    // The start of the expected fault. Its column number also tells the test which cell to
    // overwrite, so it must name the column the text belongs in.
    std::string message;
};

TEST_F(SmallTables, EveryNumberCellIsReadOneWay) {
    // The Stage1 tables are the small ones from SetUp; the others are copies of the shipped files.
    // Writing 0 over the Level of the first pad leaves 0, 2 and 3 in that column, so the fault is
    // the missing level 1 and not the cell itself.
    const std::vector<NumberCase> cases{
        {"Stage1_TriggerInfo", "abc", "line 2, column 3 (Cost): \"abc\" is not a whole number from 0 to 2147483647"},
        {"Stage1_TriggerInfo", "-50", "line 2, column 3 (Cost): \"-50\""},
        {"Stage1_FacilityInfo", "1e400", "line 2, column 3 (MaxLevel): \"1e400\""},
        {"Stage1_FacilityInfo", "2.5", "line 2, column 3 (MaxLevel): \"2.5\""},
        {"UpgradeSetting", "99999999999", "line 2, column 3 (SpeedValue): \"99999999999\""},
        {"RVItem", "-0.5", "line 2, column 10 (Speed(multiply)): \"-0.5\" is not a number from 0 up"},
        {"RVItem", "1e400", "line 2, column 10 (Speed(multiply)): \"1e400\""},
        {"WorkerUpgradeInfo", "x", "line 2, column 8 (Power_Lv0_Value): \"x\""},
        {"SkinSetting_Player", "",
         "line 2, column 12 (Player_Speed_Up): \"\" is empty, and the cell must hold a number"},
        {"SkinSetting_Player", "Stage42", "line 2, column 9 (RequireStage): \"Stage42\" is no stage"},
        {"SkinSetting_Player", "42", "line 2, column 9 (RequireStage): \"42\" is no stage"},
        {"Stage1_TriggerInfo", "0", "column 5 (Level): no row has level 1"},
        {"TutorialSetting", "-2", "line 2, column 6 (Request): \"-2\" is not a whole number from -1"},
        // A blank is no number either: each of these would make a pad free, a level or a cap lower, or a speed 0.
        {"Stage1_TriggerInfo", "",
         "line 2, column 3 (Cost): \"\" is empty, and the cell must hold a whole number from 0"},
        {"Stage1_TriggerInfo", " ", "line 2, column 4 (Exp): \" \" is empty"},
        {"Stage1_TriggerInfo", "", "line 2, column 5 (Level): \"\" is empty"},
        {"Stage1_TriggerInfo", "", "line 2, column 6 (MaxStarPoint): \"\" is empty"},
        {"Stage1_FacilityInfo", "", "line 2, column 3 (MaxLevel): \"\" is empty"},
        {"Stage1_FacilityInfo", "", "line 2, column 4 (MaxRentalObj): \"\" is empty"},
        {"UpgradeSetting", "", "line 2, column 3 (SpeedValue): \"\" is empty"},
        {"RVItem", "", "line 2, column 8 (Duration): \"\" is empty"},
        {"RVItem", "", "line 2, column 11 (GetMoneyPercent): \"\" is empty, and the cell must hold a number from 0 up"},
        {"WorkerUpgradeInfo", "", "line 2, column 15 (Speed_Lv3_Value): \"\" is empty"},
        {"SkinSetting_Player", "", "line 2, column 8 (Cost_Video): \"\" is empty"},
        {"TutorialSetting", "",
         "line 2, column 6 (Request): \"\" is empty, and the cell must hold a whole number from -1"},
    };
    const auto columnOf = [](const std::string& message) {
        const std::size_t at = message.find("column ") + std::string("column ").size();
        // stoi stops at the first character that is no digit, so "column 10 (Speed" gives 10, and
        // minus 1 gives index 9.
        return std::stoi(message.substr(at)) - 1;
    };
    for (const auto& [table, cell, message] : cases) {
        const std::string shipped = Files().Read(TableFile(table)).value();
        std::vector<std::string> lines = engine::text::Split(shipped, "\n");
        std::vector<std::string> cells = engine::text::Split(lines[1], ",");
        cells.at(static_cast<std::size_t>(columnOf(message))) = cell;
        lines[1] = fmt::format("{}", fmt::join(cells, ","));
        WriteTable(table, fmt::format("{}", fmt::join(lines, "\n")));
        EXPECT_THAT([this] { Boot(); }, testing::ThrowsMessage<TableFault>(
                                            testing::StartsWith(fmt::format("StageData/{}.csv: {}", table, message))));
        // Puts the good table back, so that the next case starts with a single fault and the Boot
        // after the loop succeeds.
        WriteTable(table, shipped);
    }
    // A step that counts nothing says so with -1.
    Boot();
    // -1 is the lowest value this column takes; the case above with -2 is refused.
    EXPECT_EQ(GameInfo::TutorialData().at(TutorialOrder::Build_TicketOffice).request, -1);
}

TEST_F(SmallTables, AnEmptyTableEndsTheStartAndTheSavesOutliveIt) {
    Boot();
    // The changes go into both the user's and the stage's data, and both are saved, so that the
    // end of the test can read them back from disk.
    DataManager::user().userHasSkinList.at(2).isLocked = false;
    DataManager::user().currentSkinNum = 2;
    DataManager::SaveUser_Data(false);
    DataManager::stageData().upgradeOfficeData.Upgrade(Upgrade::Power);
    DataManager::stageData().buildingDatas.at(FacilityKeys::Roller01).Level = 1;
    DataManager::SaveStage_Data();
    // Maps the path of each save file to its content, so comparing two snapshots shows files that
    // were added, removed or changed.
    const auto snapshot = [this] {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder.Path())) {
            // An old version that a save replaced is no save, and goes by itself.
            if (entry.is_regular_file() && !IsReplacedVersion(entry.path()))
                files[entry.path()] = Files().Read(entry.path()).value();
        }
        return files;
    };
    const auto saved = snapshot();

    for (const auto& [kind, name] : EnumeratorsOf<CSV>()) {
        const std::string shipped = Files().Read(TableFile(std::string(name))).value();
        // Keeps the text up to and including the first line feed. Without the + 1 the header would
        // lose its line feed, and the table would break a different rule from the one tested.
        WriteTable(std::string(name), shipped.substr(0, shipped.find('\n') + 1));
        EXPECT_THAT([this] { Boot(); }, testing::ThrowsMessage<TableFault>(testing::StrEq(
                                            fmt::format("StageData/{}.csv: there is a header but no row", name))));
        // Compared after each failed start, so the name printed is that of the table whose fault
        // let a save be touched.
        EXPECT_EQ(snapshot(), saved) << name;
        WriteTable(std::string(name), shipped);
    }
    // A blank top level would otherwise take the ride's paid level back to 0 for good.
    const std::string facilities = Files().Read(TableFile("Stage1_FacilityInfo")).value();
    // Blanks the MaxLevel of the ride whose saved level is 1.
    WriteTable("Stage1_FacilityInfo", text::Replace(facilities, "1,Roller01,1,", "1,Roller01,,"));
    EXPECT_THAT([this] { Boot(); },
                testing::ThrowsMessage<TableFault>(testing::HasSubstr("(MaxLevel): \"\" is empty")));
    EXPECT_EQ(snapshot(), saved);
    WriteTable("Stage1_FacilityInfo", facilities);

    // With the good tables back, the saved values must load unchanged. Level 1 is also the top
    // level the small table allows for this ride, so it is not lowered.
    Boot();
    EXPECT_EQ(DataManager::stageData().buildingDatas.at(FacilityKeys::Roller01).Level, 1);
    EXPECT_FALSE(DataManager::user().userHasSkinList.at(2).isLocked);
    EXPECT_EQ(DataManager::user().currentSkinNum, 2);
    EXPECT_EQ(DataManager::stageData().upgradeOfficeData.Power, 1);
}

} // namespace
