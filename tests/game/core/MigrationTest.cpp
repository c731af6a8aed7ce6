/*
 * Writes saves of earlier layouts, damaged saves and saves that contradict each other, then checks
 * what the game makes of them on loading and correcting. A test usually boots on the files, lets
 * DataCorrectionManager::Init bring the user record, stage records and pad saves into line, and
 * boots again so that its checks read what reached the disk. Three sources describe the same
 * progress: the stars in the user file, the buildings and workers in a stage file, and the pads
 * still on offer in the trigger file. Many expectations follow from how these three support or
 * deny one another. The log tells a version update apart from a repair of disagreeing records.
 */
#include <gmock/gmock.h>

#include "game/core/migration/DataCorrectionManager.h"
#include "tests/game/core/SmallTables.h"

using namespace engine;
using namespace VELMODEV;

namespace {

// The key of the one worker that these tests hire; in the pad saves its upgrade appears as
// Clean01Worker_Lv1.
constexpr WorkerSlot kFirstCleaner{WorkType::Clean, WorkCount::Worker01};

// Groups the steps that the migration tests share. Building and Stars look their record up afresh
// on each call, so a test holds no reference across a Boot; Building works on the current stage
// only, while Finish takes any stage.
class Migration : public SmallTables {
protected:
    /// Saves the records as they are, then starts a later version of the game on them. What the test sees afterwards
    /// has been read back from the files.
    void Update() {
        // Both records are saved before the version is raised, so the files are those of the
        // earlier version. The first Boot loads them under the new one, Init converts them, and
        // the second Boot proves that the result was written.
        DataManager::SaveUser_Data(false);
        DataManager::SaveStage_Data();
        options.appVersion = "1.1.0";
        Boot();
        DataCorrectionManager::Instance().Init();
        Boot();
    }
    static BuildingData& Building(FacilityKeys key) { return DataManager::stageData().buildingDatas.at(key); }
    static User::StageStarData& Stars(Stage stage) { return DataManager::user().stageStarData.at(stage); }
    /// A stage's record as play leaves it once every pad of the small park is paid.
    static void Finish(Stage stage) {
        // Goes through the dictionary of all stages, because the stage to finish need not be the
        // current one. A level of 0 means built, 1 means built and upgraded once, and a locked
        // building has -1.
        StageData& record = DataManager::stageDataDic().at(stage);
        record.buildingDatas.at(FacilityKeys::TicketOffice).Level = 0;
        record.buildingDatas.at(FacilityKeys::Roller01).Level = 1;
        record.buildingDatas.at(FacilityKeys::GoodsShop_01).Level = 0;
        record.workerDatas[kFirstCleaner] = {.workType = WorkType::Clean, .HireWorker = true, .SpeedLevel = 1};
        DataManager::SaveStage_Data(stage);
    }
    /// The records agreed with each other, so only the version update has changed them.
    void ExpectNothingRestored() const {
        // Looks through the collected log for the words that a repair of contradicting records
        // writes, as the forged pad save below does on purpose.
        EXPECT_THAT(logLines, testing::Not(testing::Contains(testing::HasSubstr("do not agree"))));
    }
};

TEST_F(Migration, OldestLayoutCompletesPassedStagesAndRestartsTheCurrentOne) {
    // Stars by stage beside the whole-game level are damage: the layout had none.
    for (const std::string& user :
         {R"({"stageMoneys":[1,2,3,4],"StarLevel":10})",
          R"({"stageMoneys":[1,2,3,4],"StarLevel":10,"SelectedStage":4,"stageStarData":{"Stage1":{"StarPoint":2}}})"}) {
        // The first pass leaves a finished tutorial and converted stage files behind. Removing the
        // one and rewriting the others makes the second pass prove the conversion by itself.
        Files().Remove(LocalDatabase::PathOfKey("Tutorial"));
        LocalDatabase::SetData("User", user);
        for (const char* stage : {"Stage2", "Stage3"})
            LocalDatabase::SetData(stage, R"({"buildingDatas":{"Roller01":{"Level":1}}})");
        Boot();
        Update();

        SCOPED_TRACE(user);
        // The old layout had money for four stages; the list is filled up with zeros to seven and
        // the amounts already there keep their places.
        EXPECT_EQ(DataManager::user().stageMoneys, (std::vector<float>{1, 2, 3, 4, 0, 0, 0}));
        // The whole-game level is used up by the conversion, and -1 marks that, so a later start
        // does not convert it again.
        EXPECT_EQ(DataManager::user().StarLevel, -1);
        // A whole-game level of 10 means that the first stage is passed and the second is in
        // progress. The selected stage may not lie beyond that, even where the file asks for a
        // later one.
        EXPECT_EQ(DataManager::user().progressStage, Stage::Stage2);
        EXPECT_LE(DataManager::user().SelectedStage, Stage::Stage2);
        EXPECT_EQ(DataManager::tutorialData().TutorialCount, IntOf(TutorialOrder::TutorialEnd));
        EXPECT_TRUE(Stars(Stage::Stage1).LevelMax);
        EXPECT_EQ(Stars(Stage::Stage1).StarPoint, 8);
        // No Stage1 file was written by this test, so its upgraded and staffed roller comes from
        // the conversion completing a passed stage.
        EXPECT_EQ(DataManager::stageDataDic().at(Stage::Stage1).buildingDatas.at(FacilityKeys::Roller01).Level, 1);
        EXPECT_TRUE(DataManager::stageDataDic().at(Stage::Stage1).buildingDatas.at(FacilityKeys::Roller01).HireStaff);
        // The completed stage still offers the shop at its full price of 70, and its areas are all
        // recorded as unlocked.
        EXPECT_EQ(SavedJson("Stage1_Trigger"),
                  R"({"_savetriggerdata":{"GoodsShop_01_Unlock":70},"_remainingtriggerkeydata":{},"_areatriggerdata":)"
                  R"({"Area01_Unlock":"Unlock","Area02_Unlock":"Unlock","Area03_Unlock":"Unlock"}})");
        // Both stage files held a roller at level 1. The current stage starts over, so its roller
        // is locked, while the stage not yet reached keeps what its file said.
        EXPECT_TRUE(DataManager::stageDataDic().at(Stage::Stage2).buildingDatas.at(FacilityKeys::Roller01).Islocked());
        EXPECT_EQ(DataManager::stageDataDic().at(Stage::Stage3).buildingDatas.at(FacilityKeys::Roller01).Level, 1);
    }
}

TEST_F(Migration, OldestLayoutPastItsLastStageGoesOnWithTheFirstStageItNeverHad) {
    LocalDatabase::SetData("User", R"({"stageMoneys":[1,2,3,4],"StarLevel":30,"progressStage":7,"SelectedStage":6})");
    Boot();
    Update();

    // Level 30 lies past the four stages of the old layout, so play goes on in the fifth. The
    // progress of 7 written in the file does not count.
    EXPECT_EQ(DataManager::user().progressStage, Stage::Stage5);
    EXPECT_LE(DataManager::user().SelectedStage, Stage::Stage5);
    // The first and the last of the four old stages are checked; the fifth must be open but not
    // complete.
    for (const Stage stage : {Stage::Stage1, Stage::Stage4}) EXPECT_TRUE(Stars(stage).LevelMax) << NameOf(stage);
    EXPECT_FALSE(Stars(Stage::Stage5).LevelMax);
}

TEST_F(Migration, AWholeGameStarLevelInARecordOfThisVersionIsAHandEditAndClearsNoPark) {
    // The oldest layout was written before versions were saved; this version writes -1 there.
    LocalDatabase::SetData("User", R"({"stageMoneys":[1,2,3,4],"StarLevel":30,"Version":"1.0.0",)"
                                   R"("stageStarData":{"Stage1":{"StarPoint":2}}})");
    // The Version field makes the difference: the same money and level without it, as in the test
    // before, would complete four stages.
    Boot();
    Update();

    EXPECT_EQ(DataManager::user().StarLevel, -1);
    EXPECT_EQ(DataManager::user().progressStage, Stage::Stage1);
    EXPECT_FALSE(Stars(Stage::Stage1).LevelMax);
    // The money list is still filled up to seven entries, so refusing the star level does not cost
    // the player the rest of the record.
    EXPECT_EQ(DataManager::user().stageMoneys, (std::vector<float>{1, 2, 3, 4, 0, 0, 0}));
    EXPECT_THAT(logLines,
                testing::Contains(testing::HasSubstr("whole-game star level 30 belongs to no save of this version")));
}

TEST_F(Migration, UpdateReopensPadsAtFullPriceAndOffersTheAreaThatIsDue) {
    Boot();
    Building(FacilityKeys::TicketOffice).Level = 0;
    // The roller is built but not upgraded, which makes its first upgrade the pad that is due.
    Building(FacilityKeys::Roller01).Level = 0;
    // The entry exists with default fields only. After the update it is expected to be a hired
    // cleaner with a power level of 1.
    DataManager::stageData().workerDatas[kFirstCleaner] = {};
    // The roller's upgrade has 7 left to pay, and Gone_Unlock is a pad that the small park's table
    // does not have.
    LocalDatabase::SetData("Stage1_Trigger", R"({"_savetriggerdata":{"Roller01_Lv1":7,"Gone_Unlock":1},)"
                                             R"("_remainingtriggerkeydata":{"End":["Clean01Worker_Lv1"]}})");
    Update();

    // The part payment is given up and the pad is back at 60, the unknown pad is gone, and the
    // first area is added at 50. The list waiting for End is carried over unchanged.
    EXPECT_EQ(SavedJson("Stage1_Trigger"),
              R"({"_savetriggerdata":{"Roller01_Lv1":60,"Area01_Unlock":50},)"
              R"("_remainingtriggerkeydata":{"End":["Clean01Worker_Lv1"]},"_areatriggerdata":{}})");
    EXPECT_EQ(Stars(Stage::Stage1).StarLevel, 2);
    // The update staffs the roller, but leaves the ticket office without staff although both are
    // built.
    EXPECT_TRUE(Building(FacilityKeys::Roller01).HireStaff);
    EXPECT_FALSE(Building(FacilityKeys::TicketOffice).HireStaff);
    EXPECT_TRUE(DataManager::stageData().workerDatas.at(kFirstCleaner).HireWorker);
    EXPECT_EQ(DataManager::stageData().workerDatas.at(kFirstCleaner).PowerLevel, 1);
    EXPECT_EQ(DataManager::user().Version, "1.1.0");
    ExpectNothingRestored();
}

TEST_F(Migration, UpdateOfAFinishedGameKeepsTheAreasStarsAndLeavesUnsavedStagesAlone) {
    Boot();
    DataManager::user().progressStage = Stage::End;
    // Every stage starts with 10 points, one short of the 11 that the pads of the small park give,
    // so any recount shows up as a change.
    for (const Stage stage : kStages) Stars(stage) = {.LevelMax = true, .StarLevel = 3, .StarPoint = 10};
    // Only the seventh stage gets finished buildings and a pad save. The others have full stars
    // but no pad save, which is what must keep the update away from them.
    Finish(Stage::Stage7);
    LocalDatabase::SetData("Stage7_Trigger", R"({"_savetriggerdata":{"End":0}})");
    // The furthest stage is End, which is no stage: a pad save under its name is never read.
    LocalDatabase::SetData("End_Trigger", R"({"_savetriggerdata":{"End":0}})");
    Update();

    // The recount from the pads lifts the points from 10 to 11, while the level stays at 3, the
    // top.
    EXPECT_EQ(Stars(Stage::Stage7).StarPoint, 11);
    EXPECT_EQ(Stars(Stage::Stage7).StarLevel, 3);
    EXPECT_EQ(SavedJson("Stage7_Trigger"), R"({"_savetriggerdata":{"End":0},"_remainingtriggerkeydata":{},)"
                                           R"("_areatriggerdata":{"Area01_Unlock":"Unlock"}})");
    // Stage2 stands for the stages without a pad save: its points are not recounted and no trigger
    // file is created for it.
    EXPECT_EQ(Stars(Stage::Stage2).StarPoint, 10);
    EXPECT_FALSE(Files().Exists(LocalDatabase::PathOfKey("Stage2_Trigger")));
    ExpectNothingRestored();
}

TEST_F(Migration, UpdateStopsTheStarLevelAtTheTopWhenThePadsBringMorePoints) {
    // Completes a table row after NeedTriggerKey1: seven empty keys and the two flags. The number
    // of columns has to match the header written below.
    const std::string unused = ",null,null,null,null,null,null,null,false,false\n";
    // The table has two levels, ending at 4 and 10 points, and two pads that give 50 each. It is
    // written before Boot so that the tables are read with it.
    WriteTable("Stage1_TriggerInfo",
               "Id,TriggerKey,Cost,Exp,Level,MaxStarPoint,RewardMoney,LimitStarPoint,NeedTriggerKey1,NeedTriggerKey2,"
               "NeedTriggerKey3,NeedTriggerKey4,NeedTriggerKey5,NeedTriggerKey6,NeedTriggerKey7,NeedTriggerKey8,"
               "isCamMove,isOnlyArrow\n0,TicketOffice_Unlock,10,50,1,4,100,0,null" +
                   unused + "1,Roller01_Unlock,20,50,2,10,200,0,TicketOffice_Unlock" + unused +
                   "2,End,80,0,0,,,0,Roller01_Unlock" + unused);
    Boot();
    Building(FacilityKeys::TicketOffice).Level = 0;
    Building(FacilityKeys::Roller01).Level = 0;
    LocalDatabase::SetData("Stage1_Trigger", R"({"_savetriggerdata":{"End":0}})");
    Update();

    // The two pads bring 50 + 50 = 100 points, far beyond the 10 of the last level. The level has
    // to stop at 2 instead of counting on, and the points are kept as they are.
    EXPECT_EQ(Stars(Stage::Stage1).StarLevel, 2);
    EXPECT_EQ(Stars(Stage::Stage1).StarPoint, 100);
    EXPECT_THAT(SavedJson("Stage1_Trigger"), testing::StartsWith(R"({"_savetriggerdata":{"End":0},)"));
    ExpectNothingRestored();
}

TEST_F(Migration, UnreadableStageAndUserFilesAreRestoredFromThePadSave) {
    // One file is lost in each pass while the other survives, so the restored values have to come
    // from the pad save and whatever file is left.
    for (const char* lost : {"Stage1", "User"}) {
        Boot();
        Building(FacilityKeys::TicketOffice).Level = 0;
        Building(FacilityKeys::Roller01).Level = 1;
        DataManager::stageData().workerDatas[kFirstCleaner].HireWorker = true;
        Stars(Stage::Stage1) = {.StarLevel = 2, .StarPoint = 9};
        DataManager::SaveUser_Data(false);
        DataManager::SaveStage_Data();
        // The pads on offer tell what was paid: the cleaner's upgrade and the shop are still open,
        // so the office, the roller with its upgrade, the cleaner and the area before them must
        // have been bought.
        const std::string pads = R"({"_savetriggerdata":{"Clean01Worker_Lv1":40,"GoodsShop_01_Unlock":70},)"
                                 R"("_remainingtriggerkeydata":{},"_areatriggerdata":{"Area01_Unlock":"Unlock"}})";
        LocalDatabase::SetData("Stage1_Trigger", pads);
        // The damage has to come after the saves, which would otherwise write a readable file over
        // it.
        Files().Write(LocalDatabase::PathOfKey(lost), "noise");
        Boot();
        DataCorrectionManager::Instance().Init();
        // Booting again after the repair makes the checks below read the files and not only the
        // records in memory.
        Boot();

        SCOPED_TRACE(lost);
        EXPECT_EQ(Building(FacilityKeys::TicketOffice).Level, 0);
        EXPECT_EQ(Building(FacilityKeys::Roller01).Level, 1);
        EXPECT_TRUE(Building(FacilityKeys::GoodsShop_01).Islocked());
        EXPECT_TRUE(DataManager::stageData().workerDatas.at(kFirstCleaner).HireWorker);
        EXPECT_EQ(Stars(Stage::Stage1).StarLevel, 2);
        EXPECT_EQ(Stars(Stage::Stage1).StarPoint, 9);
        // The pad save is the evidence for the repair and must come through it unchanged,
        // character for character.
        EXPECT_EQ(SavedJson("Stage1_Trigger"), pads);
        // The stage is not complete, so the next one has not been paid for.
        EXPECT_EQ(DataManager::user().stageMoney().at(1), 0);
    }
}

TEST_F(Migration, LostStarsOfACompleteStageAreRestoredAndFundTheNextStageOnce) {
    Boot();
    Finish(Stage::Stage1);
    LocalDatabase::SetData("Stage1_Trigger",
                           R"({"_savetriggerdata":{"End":0},"_areatriggerdata":{"Area01_Unlock":"Unlock"}})");
    // With the user file gone, the finished pad save and the finished stage record are what is
    // left to prove that the stage was complete.
    Files().Write(LocalDatabase::PathOfKey("User"), "noise");
    Boot();
    DataCorrectionManager::Instance().Init();
    Boot();
    EXPECT_EQ(Stars(Stage::Stage1).StarLevel, 3);
    // The list counts from zero, so index 1 is the money of Stage2, which completing Stage1 pays
    // for.
    EXPECT_EQ(DataManager::user().stageMoney().at(1), 300);

    // Any amount other than 300 would do: it stands for money already partly spent. A second run
    // of the correction must leave it at 40 and not pay the 300 again.
    DataManager::user().stageMoney().at(1) = 40;
    DataManager::SaveUser_Data(false);
    Boot();
    DataCorrectionManager::Instance().Init();
    EXPECT_EQ(DataManager::user().stageMoney().at(1), 40);
}

TEST_F(Migration, SavesThatWereReadButDisagreeKeepOnlyWhatTheyAllShow) {
    // Paid on the pads: the ticket office, the roller and its first upgrade, the first cleaner and the first area,
    // worth 9 points. The cleaner's upgrade and the shop are on offer.
    struct Case {
        // The text names the case in the trace and is also compared by address further down. The
        // function is a plain pointer, so a case can only use a lambda without captures; the
        // remaining fields are what the correction should leave.
        const char* edit;
        void (*apply)();
        int roller;
        bool cleaner;
        int cleanerLevel;
        int points;
    };
    // The cases show how the 9 points are made up: 1 for the office, 5 for the area, 1 for the
    // cleaner and 2 for the roller with its upgrade. Taking the roller down costs 2 and the
    // cleaner's 1, since the cleaner goes with it, leaving 6. Without the area 9 - 5 = 4 remain.
    // Gains that only one record claims, such as the shop or the cleaner's upgrade, are taken back
    // and the points stay at 9.
    const Case cases[] = {
        {"nothing", [] {}, 1, true, 0, 9},
        {"the roller taken down", [] { Building(FacilityKeys::Roller01).Level = -2; }, -1, false, 0, 6},
        {"the cleaner sent away", [] { DataManager::stageData().workerDatas[kFirstCleaner].HireWorker = false; }, 1,
         false, 0, 8},
        // Too few for the area to have been offered, so it is offered again.
        {"points below the purchases", [] { Stars(Stage::Stage1).StarPoint = 3; }, 1, true, 0, 4},
        {"a level that is no level", [] { Stars(Stage::Stage1).StarLevel = 99; }, 1, true, 0, 9},
        {"the shop built", [] { Building(FacilityKeys::GoodsShop_01).Level = 0; }, 1, true, 0, 9},
        {"the cleaner upgraded", [] { DataManager::stageData().workerDatas[kFirstCleaner].SpeedLevel = 2; }, 1, true, 0,
         9},
        {"the park finished on points", [] { Stars(Stage::Stage1) = {.StarLevel = 3, .StarPoint = 11}; }, 1, true, 0,
         9},
    };
    for (const Case& test : cases) {
        Boot();
        Building(FacilityKeys::TicketOffice).Level = 0;
        Building(FacilityKeys::Roller01).Level = 1;
        DataManager::stageData().workerDatas[kFirstCleaner].HireWorker = true;
        Stars(Stage::Stage1) = {.StarLevel = 2, .StarPoint = 9};
        // Applied after the agreed records are set up and before they are saved, so each case puts
        // exactly one contradiction into the files.
        test.apply();
        // Each case also claims that Stage2 was reached. As Stage1 is not complete in any of them,
        // the progress must fall back and Stage2 must get no money.
        DataManager::user().progressStage = Stage::Stage2;
        DataManager::SaveUser_Data(false);
        DataManager::SaveStage_Data();
        LocalDatabase::SetData("Stage1_Trigger",
                               R"({"_savetriggerdata":{"Clean01Worker_Lv1":15,"GoodsShop_01_Unlock":70},)"
                               R"("_areatriggerdata":{"Area01_Unlock":"Unlock"}})");
        Boot();
        DataCorrectionManager::Instance().Init();

        SCOPED_TRACE(test.edit);
        const WorkerData& cleaner = DataManager::stageData().workerDatas.at(kFirstCleaner);
        EXPECT_EQ(Building(FacilityKeys::Roller01).Level, test.roller);
        EXPECT_TRUE(Building(FacilityKeys::GoodsShop_01).Islocked());
        EXPECT_EQ(cleaner.HireWorker, test.cleaner);
        EXPECT_EQ(cleaner.SpeedLevel, test.cleanerLevel);
        EXPECT_EQ(Stars(Stage::Stage1).StarLevel, 2);
        EXPECT_EQ(Stars(Stage::Stage1).StarPoint, test.points);
        EXPECT_EQ(DataManager::user().progressStage, Stage::Stage1);
        EXPECT_EQ(DataManager::user().stageMoney().at(1), 0);
        // The comparison is by pointer and holds for the first case only. Where nothing disagrees,
        // the cleaner's pad must keep its part payment, with 15 left to pay.
        if (test.edit == cases[0].edit)
            EXPECT_THAT(SavedJson("Stage1_Trigger"), testing::HasSubstr(R"("Clean01Worker_Lv1":15)"));
    }
}

TEST_F(Migration, AForgedFinishedPadSaveGrantsNothing) {
    // Beside a record with only the ticket office built.
    Boot();
    // The office alone is worth 1 point, so this stage record and the stars agree; only the pad
    // save that follows claims more.
    Building(FacilityKeys::TicketOffice).Level = 0;
    Stars(Stage::Stage1) = {.StarLevel = 1, .StarPoint = 1};
    DataManager::SaveUser_Data(false);
    DataManager::SaveStage_Data();
    LocalDatabase::SetData("Stage1_Trigger", R"({"_savetriggerdata":{"End":0}})");
    // On a stage that has not been reached.
    LocalDatabase::SetData("Stage3_Trigger", R"({"_savetriggerdata":{"End":0}})");
    Boot();
    DataCorrectionManager::Instance().Init();
    Boot();

    EXPECT_EQ(Stars(Stage::Stage1).StarLevel, 1);
    EXPECT_EQ(Stars(Stage::Stage1).StarPoint, 1);
    EXPECT_TRUE(Building(FacilityKeys::Roller01).Islocked());
    // The pad save is rebuilt from the other records and offers the roller at 20, the purchase
    // that follows the ticket office.
    EXPECT_THAT(SavedJson("Stage1_Trigger"), testing::StartsWith(R"({"_savetriggerdata":{"Roller01_Unlock":20},)"));
    EXPECT_FALSE(Stars(Stage::Stage3).LevelMax);
    EXPECT_EQ(Stars(Stage::Stage3).StarLevel, 1);
    EXPECT_EQ(DataManager::user().progressStage, Stage::Stage1);
    // Indices 1 to 3 are Stage2 to Stage4. Neither the forged save of Stage1 nor the one of Stage3
    // may pay for the stage after it.
    for (const int stage : {1, 2, 3}) EXPECT_EQ(DataManager::user().stageMoney().at(stage), 0) << stage;
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("Stage1 do not agree")));
}

TEST_F(Migration, ForcedRepairRaisesACompletedStageToItsTopLevel) {
    Boot();
    // A completed stage with a level below the top contradicts itself, yet an ordinary run of the
    // correction leaves it alone, as the first check shows.
    Stars(Stage::Stage1) = {.LevelMax = true, .StarLevel = 2};
    DataCorrectionManager::Instance().Init();
    EXPECT_EQ(Stars(Stage::Stage1).StarLevel, 2);

    // The flag makes the next Init repair the records even though the version has not changed.
    DataCorrectionManager::Instance().dataCorrection = true;
    DataCorrectionManager::Instance().Init();
    Boot();
    EXPECT_EQ(Stars(Stage::Stage1).StarLevel, 3);
    // The buildings are brought up along with the level: the roller, never built in this test,
    // ends at its first upgrade.
    EXPECT_EQ(Building(FacilityKeys::Roller01).Level, 1);
}

} // namespace
