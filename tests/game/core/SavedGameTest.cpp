/*
 * Pins down the format of the save files and what loading does with files that are old, damaged or
 * out of range. Each test writes raw content through LocalDatabase or the file store, boots, and
 * then looks at the records in memory, the JSON written back and the log. A file that can't be
 * parsed as an object is put aside and replaced by defaults, whereas a readable one is corrected
 * value by value and keeps its sound parts. Progress is also checked across fields, since the
 * stage reached and the level held have to be backed by the stars.
 */
#include <tuple>

#include <gmock/gmock.h>

#include "engine/storage/FileStore.h"
#include "engine/storage/Json.h"
#include "game/core/save/LocalDatabase.h"
#include "game/core/tables/GameInfo.h"
#include "tests/game/core/SmallTables.h"

using namespace engine;
using namespace VELMODEV;
using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

using SavedGame = SmallTables;

// The same slot that a stage file writes under the key "Clean,Worker01".
constexpr WorkerSlot kFirstCleaner{WorkType::Clean, WorkCount::Worker01};

TEST_F(SavedGame, FirstLaunchWritesEveryFileInTheEstablishedLayout) {
    Boot();
    // The text is compared as written, so the names, the order of the fields and even 100.0
    // against 100 belong to the layout. Renaming or moving a field breaks these checks.
    EXPECT_THAT(SavedJson("User"),
                StartsWith(R"({"stageMoneys":[100.0,0.0,0.0,0.0,0.0,0.0,0.0],"passTicket":0.0,"currentSkinNum":0,)"
                           R"("userHasSkinList":[{"keyCode":"0","isLocked":false,"currentVideoCount":0},)"
                           R"({"keyCode":"1","isLocked":true,)"));
    EXPECT_THAT(SavedJson("User"),
                HasSubstr(R"(],"progressStage":0,"SelectedStage":0,"MaxStarPoint":4,"StarPoint":0,"StarLevel":1,)"
                          R"("YoutubeClick":false,"InstagramClick":false,"TikTokClick":false,"Version":"1.0.0",)"
                          R"("stageStarData":{"Stage1":{)"));
    EXPECT_THAT(SavedJson("User"), EndsWith(R"("Stage7":{"LevelMax":false,"StarLevel":1,"StarPoint":0}}})"));
    EXPECT_EQ(SavedJson("Tutorial"), R"({"TutorialCount":0,"GoodsShopTutorial":false,"SnackShopTutorial":false})");
    for (const Stage stage : kStages) {
        const std::string json = SavedJson(NameOf(stage));
        EXPECT_THAT(json,
                    StartsWith(R"({"workerdatas":{},"buildingDatas":{"TicketOffice":{"Level":-1,"ModelingIndex":0,)"
                               R"("HireStaff":false,"NeedMaintenance":false,"SaveMoney":0},"Roller01":)"));
        // MainPlace is open from the start at level 0, while the ticket office begins locked at
        // -1.
        EXPECT_THAT(json, HasSubstr(R"("MainPlace":{"Level":0,)"));
        EXPECT_THAT(json, EndsWith(R"("upgradeOfficeData":{"Power":0,"Speed":0}})"));
    }
    EXPECT_TRUE(Files().Exists("SaveData/Stage7_SaveData.json"));
}

TEST_F(SavedGame, WhatIsSavedComesBackAndWhatIsNotIsLost) {
    Boot();
    DataManager::user().progressStage = DataManager::user().SelectedStage = Stage::Stage3;
    // The stages before the third have to be complete, or loading would pull the progress back to
    // the first one that is not.
    for (const Stage before : {Stage::Stage1, Stage::Stage2})
        DataManager::user().stageStarData[before] = {.LevelMax = true, .StarLevel = 3, .StarPoint = 10};
    DataManager::user().StageMoney(12.3f);
    // Four points complete the first level, so the level-up that follows raises the points asked
    // for from 4 to 10, the number checked after loading.
    DataManager::user().stageStarData[Stage::Stage3].StarPoint = 4;
    DataManager::user().LevelUp();
    // Assigned straight into the record; it reaches the file when the office upgrade after it
    // saves the stage.
    DataManager::stageData().workerDatas[kFirstCleaner] = {WorkType::Clean, WorkCount::Worker01, true, 2, 1};
    DataManager::stageData().upgradeOfficeData.Upgrade(Upgrade::Speed);
    // The last change before the restart, and one that is not saved: the count is back at 0
    // afterwards.
    DataManager::user().PassTicket(9);

    Boot();
    EXPECT_EQ(DataManager::user().StageMoney(), 12.3f);
    EXPECT_EQ(DataManager::user().StageMaxPoint(), 10);
    EXPECT_EQ(DataManager::stageData().workerDatas.at(kFirstCleaner).SpeedLevel, 2);
    EXPECT_EQ(DataManager::stageData().upgradeOfficeData.Speed, 1);
    EXPECT_EQ(DataManager::user().PassTicket(), 0);
}

TEST_F(SavedGame, OldWorkerKeysAreConvertedAndUnknownOnesLeftOut) {
    // An old key joins the job and a two-digit number. One job is unknown here, and the other key
    // has a known job but a worker number that does not exist.
    LocalDatabase::SetData("Stage1", R"({"workerDatas":{"Clean02":{"HireWorker":true,"SpeedLevel":1,"PowerLevel":2},)"
                                     R"("Juggler01":{},"Clean,Worker09":{}}})");
    Boot();
    // Clean02 becomes "Clean,Worker02" with a workCount of 1, as that field counts from zero. The
    // braces closing right after it show that neither of the unknown workers was written.
    EXPECT_THAT(SavedJson("Stage1"), StartsWith(R"({"workerdatas":{"Clean,Worker02":{"workType":2,"workCount":1,)"
                                                R"("HireWorker":true,"SpeedLevel":1,"PowerLevel":2}},)"));
    EXPECT_THAT(logLines, Contains(HasSubstr(R"(worker "Juggler01" is unknown)")));
}

TEST_F(SavedGame, UnreadableFilesAreKeptAsideAndStartAfresh) {
    // The contents fail at different stages: an empty file, text that is not Base64, valid JSON
    // that is no object (null and a list), and an object cut off in the middle. The 5 tickets in
    // the last one must not be picked up.
    for (const std::string& content : {std::string(), std::string("%%%"), EncodeBase64("null"), EncodeBase64("[1]"),
                                       EncodeBase64(R"({"passTicket":5,"stageMo)")}) {
        for (const char* key : {"User", "Tutorial", "Stage2"}) Files().Write(LocalDatabase::PathOfKey(key), content);
        Boot();
        // A fresh start gives the first stage its 100, as on a first launch.
        EXPECT_EQ(DataManager::user().StageMoney(), 100);
        for (const char* key : {"User", "Tutorial", "Stage2"}) {
            const std::string aside = LocalDatabase::PathOfKey(key) + ".damaged";
            // The copy put aside must hold exactly the unreadable content, while the file itself
            // is an object again. It is removed so that the next pass has to make its own.
            EXPECT_EQ(Files().Read(aside), content);
            EXPECT_TRUE(ParseJson(SavedJson(key)).is_object());
            Files().Remove(aside);
        }
    }
}

TEST_F(SavedGame, NullsTakeTheirDefaultsAndWildValuesAreBroughtIntoRange) {
    // Mixes nulls, missing entries and numbers outside their range in one file, next to a ticket
    // count of 5 that is fine and must survive.
    LocalDatabase::SetData("User",
                           R"({"stageMoneys":null,"passTicket":5,"currentSkinNum":999,"SelectedStage":41,)"
                           R"("progressStage":-3,"userHasSkinList":[null,{"keyCode":"x","isLocked":false}],)"
                           R"("stageStarData":{"Stage7":{"StarLevel":88,"StarPoint":-1},"End":{},"Stage1":null}})");
    LocalDatabase::SetData("Tutorial", R"({"TutorialCount":70})");
    LocalDatabase::SetData("Stage7",
                           R"({"workerdatas":{"Clean,Worker01":{"workType":77,"SpeedLevel":50}},)"
                           R"("buildingDatas":{"Roller01":{"Level":2,"ModelingIndex":-4},"TicketOffice":null},)"
                           R"("upgradeOfficeData":{"Power":-1,"Speed":1000}})");
    Boot();

    const User& user = DataManager::user();
    EXPECT_EQ(user.passTicket, 5);
    EXPECT_EQ(user.SelectedStage, Stage::Stage1);
    EXPECT_EQ(user.progressStage, Stage::Stage1);
    // A money list of null in a readable file gives 0 and not the starting 100, which belongs to a
    // new game only.
    EXPECT_EQ(user.StageMoney(), 0);
    EXPECT_EQ(user.stageStarData.at(Stage::Stage7).StarLevel, 1);
    EXPECT_EQ(user.stageStarData.at(Stage::Stage7).StarPoint, 0);
    // The entry for End is dropped and missing stages are filled in, so there is exactly one entry
    // for each real stage.
    EXPECT_EQ(user.stageStarData.size(), kStages.size());
    EXPECT_TRUE(GameInfo::skinPackageDatas().contains(user.currentSkinNum));
    EXPECT_EQ(user.userHasSkinList.size(), GameInfo::skinPackageDatas().size());
    // The list is rebuilt by position: the null at 0 becomes the free first skin, the entry with
    // key "x" at 1 gets its proper key, and those the file lacks are added locked.
    EXPECT_FALSE(user.userHasSkinList.at(0).isLocked);
    EXPECT_EQ(user.userHasSkinList.at(1).keyCode, "1");
    EXPECT_TRUE(user.userHasSkinList.at(2).isLocked);
    // A step past the end counts as a finished tutorial instead of starting it again.
    EXPECT_EQ(DataManager::tutorialData().TutorialCount, IntOf(TutorialOrder::TutorialEnd));

    const StageData& stage = DataManager::stageDataDic().at(Stage::Stage7);
    // The job is taken from the key of the entry, so the 77 inside it has no effect.
    EXPECT_EQ(stage.workerDatas.at(kFirstCleaner).workType, WorkType::Clean);
    EXPECT_EQ(stage.workerDatas.at(kFirstCleaner).SpeedLevel, 3);
    // A level of 2 is above what the roller has and comes down to 1, its highest, while a negative
    // model index goes to 0.
    EXPECT_EQ(stage.buildingDatas.at(FacilityKeys::Roller01).Level, 1);
    EXPECT_EQ(stage.buildingDatas.at(FacilityKeys::Roller01).ModelingIndex, 0);
    EXPECT_TRUE(stage.buildingDatas.at(FacilityKeys::TicketOffice).Islocked());
    EXPECT_EQ(stage.upgradeOfficeData.Power, 0);
    EXPECT_EQ(stage.upgradeOfficeData.Speed, GameInfo::GetUpgradeOfficeMaxLevel(Upgrade::Speed));
    // The line begins with the full path, so the log tells which file held the bad value.
    EXPECT_THAT(logLines, Contains(StartsWith(Files().PathOf(LocalDatabase::PathOfKey("Tutorial")) +
                                              ": The saved tutorial step was 70, which is out of range")));
}

TEST_F(SavedGame, ValuesEditedByHandGrantNothing) {
    // The small park's levels end at 4 and 10 points, 3 is its top level, and its pads give 11 points in all.
    LocalDatabase::SetData("User", R"({"progressStage":2,"SelectedStage":42,"currentSkinNum":6,)"
                                   R"("userHasSkinList":[{},{},{},{},{},{},{"keyCode":"6","currentVideoCount":9}],)"
                                   R"("stageStarData":{"Stage1":{"StarLevel":-3,"StarPoint":12},)"
                                   R"("Stage2":{"StarLevel":1,"StarPoint":11},"Stage3":{"StarLevel":1,"StarPoint":5},)"
                                   R"("Stage4":{"StarLevel":3,"StarPoint":0}}})");
    Boot();

    const User& user = DataManager::user();
    // The stage asked for does not exist, so the furthest one reached is taken: progress 2 counts
    // from zero and means Stage3.
    EXPECT_EQ(user.SelectedStage, Stage::Stage3);
    // The entry for skin 6 does not say that it is unlocked, so it is not owned and can't be worn;
    // its 9 videos are cut down to 1.
    EXPECT_EQ(user.currentSkinNum, 0);
    EXPECT_EQ(user.userHasSkinList.at(6).currentVideoCount, 1);
    // The 12 points are cut to the 11 that the pads can give. These lie beyond both level ends, 4
    // and 10, so the level of -3 becomes 3.
    EXPECT_EQ(user.stageStarData.at(Stage::Stage1).StarLevel, 3);
    EXPECT_EQ(user.stageStarData.at(Stage::Stage1).StarPoint, 11);
    // Level 1 with 11 points would leave two level-ups open, more than play can leave behind, so
    // the level is raised at once.
    EXPECT_EQ(user.stageStarData.at(Stage::Stage2).StarLevel, 3);
    // One level-up may still be due from play, and keeps its reward; a level above the points is none.
    EXPECT_EQ(user.stageStarData.at(Stage::Stage3).StarLevel, 1);
    // A level of 3 with no points at all is not earned and falls back to 1.
    EXPECT_EQ(user.stageStarData.at(Stage::Stage4).StarLevel, 1);
    const std::string file = Files().PathOf(LocalDatabase::PathOfKey("User"));
    // Every correction has its own line, which quotes the value found before it was changed.
    for (const char* fixed : {"The saved star level was -3", "The saved star points was 12",
                              "The saved star level was 3", "The saved stage was 42", "The saved skin 6 is not owned"})
        EXPECT_THAT(logLines, Contains(StartsWith(file + ": " + fixed)));
}

TEST_F(SavedGame, AnUnknownWorkerIsLeftOutWithALineNamingItsStageFile) {
    LocalDatabase::SetData("Stage2", R"({"workerDatas":{"Juggle01":{"HireWorker":true}}})");
    Boot();
    // The whole line is compared here, unlike the test of old keys above, so its wording and the
    // path in front are both fixed.
    EXPECT_THAT(logLines, Contains(Files().PathOf(LocalDatabase::PathOfKey("Stage2")) +
                                   ": The saved worker \"Juggle01\" is unknown and is left out."));
}

TEST_F(SavedGame, TheStageSelectedIsOneThatTheMapOpens) {
    // The map opens a stage once the one before it is complete.
    const auto complete = [](int stages) {
        // Builds the star entries for the first stages, with a comma before all but the first. For
        // 2 it gives Stage1 and Stage2, each with level 3 and 11 points.
        std::string stars;
        for (int stage = 1; stage <= stages; ++stage)
            stars += fmt::format(R"({}"Stage{}":{{"StarLevel":3,"StarPoint":11}})", stage > 1 ? "," : "", stage);
        // The result starts with a comma because it is appended to other fields. Doubled braces
        // are how fmt writes a single one.
        return fmt::format(R"(,"stageStarData":{{{}}})", stars);
    };
    // Each case holds the fields of the file, then the furthest and the selected stage expected.
    // Numbers count from zero, so a selection of 2 is Stage3: with one stage complete it falls
    // back to Stage2, with two it stands, although the progress stays at Stage2. A progress of 7
    // means End and holds only with all seven complete; with three it becomes Stage4. A selection
    // of -1 goes to Stage1.
    const std::tuple<std::string, Stage, Stage> cases[] = {
        {R"("progressStage":1,"SelectedStage":2)", Stage::Stage1, Stage::Stage1},
        {R"("progressStage":1,"SelectedStage":2)" + complete(1), Stage::Stage2, Stage::Stage2},
        {R"("progressStage":1,"SelectedStage":2)" + complete(2), Stage::Stage2, Stage::Stage3},
        {R"("progressStage":7,"SelectedStage":6)", Stage::Stage1, Stage::Stage1},
        {R"("progressStage":7,"SelectedStage":6)" + complete(3), Stage::Stage4, Stage::Stage4},
        {R"("progressStage":7,"SelectedStage":6)" + complete(6), Stage::Stage7, Stage::Stage7},
        {R"("progressStage":7,"SelectedStage":6)" + complete(7), Stage::End, Stage::Stage7},
        {R"("progressStage":7,"SelectedStage":-1)" + complete(7), Stage::End, Stage::Stage1},
    };
    for (const auto& [fields, furthest, selected] : cases) {
        // The outer pairs of braces become the braces of the JSON object and the inner one takes
        // the fields. The whole user file is replaced in each pass, so no case inherits stars from
        // the one before.
        LocalDatabase::SetData("User", fmt::format("{{{}}}", fields));
        Boot();
        EXPECT_EQ(DataManager::user().progressStage, furthest) << fields;
        EXPECT_EQ(DataManager::user().SelectedStage, selected) << fields;
    }
}

} // namespace
