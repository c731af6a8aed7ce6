#include "engine/ui/Label.h"
#include "game/core/tables/GameInfo.h"
#include "game/progression/stars/LevelUp.h"
#include "game/progression/stars/Status.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "tests/game/progression/ProgressionTest.h"
#include "tools/playtest/Sights.h"

using namespace engine;
using namespace VELMODEV;

namespace {

class Stars : public ProgressionTest {
protected:
    static const LevelSetting& Level(int level) { return GameInfo::SelectedStageSetting().LevelInfo.at(level); }

    /// Enters a stage with the points for its top level, but one level short of it.
    void ArriveBelowTheTop(Stage stage) {
        const StageSettingData& table = GameInfo::StageSettingInfo().at(stage);
        const int level = table.MaxLevel - 1;
        Record().stageStarData[stage] = {.StarLevel = level, .StarPoint = table.LevelInfo.at(level).MaxStarPoint};
        SkipTutorial();
        Play(stage);
        AwaitPopup("UI_LevelUp");
    }
};

TEST_F(Stars, EachThresholdRaisesOneLevelHoweverOftenItIsReported) {
    PlayPastTutorial();
    const float before = Record().StageMoney();
    Record().GetStarPoint(Level(2).MaxStarPoint);
    for (int report = 0; report < 3; ++report) DataManager::SaveUser_Data(true);

    Settle();
    EXPECT_EQ(Record().StageLevel(), 3);
    EXPECT_EQ(Record().StageMoney(), before + static_cast<float>(Level(2).RewardMoney + Level(3).RewardMoney));
}

TEST_F(Stars, LevelWaitsForTheStarsAndForAStaffVisit) {
    PlayPastTutorial();
    ProductionManager& director = ProductionManager::Instance();
    director.staffCamMove = false;
    director._status->StarPointProduction(director.GetNode(), Level(1).MaxStarPoint);
    DataManager::SaveUser_Data(true);
    Run(8);
    EXPECT_EQ(Record().StageLevel(), 1);
    EXPECT_FALSE(CanSteer());

    director.staffCamMove = true;
    AwaitPopup("UI_LevelUp");
    EXPECT_EQ(Record().StageLevel(), 2);
}

TEST_F(Stars, KillAtTheTopLevelsPopupLeavesTheNextStageItsMoney) {
    Record().SetNextStageMoney(Stage::Stage2, 7);
    ArriveBelowTheTop(Stage::Stage1);
    KillAndResume();

    const int top = GameInfo::SelectedStageSetting().MaxLevel;
    EXPECT_EQ(Record().StageLevel(), top);
    EXPECT_EQ(Record().stageMoney().at(1), static_cast<float>(Level(top).RewardMoney));
}

TEST_F(Stars, LastLevelOfTheGameOffersNothingButOkay) {
    ArriveBelowTheTop(Stage::Stage7);
    const LevelUp& popup = playtest::CoveringScreen()->Get<LevelUp>();
    const std::vector<float> wallets = Record().stageMoney();
    EXPECT_EQ(popup._continueText->Text(), "OKAY");
    EXPECT_FALSE(popup._adsButton->IsActive() || popup.passTicketButton->IsActive() || popup.RewardObject->IsActive());

    Settle();
    EXPECT_EQ(Record().stageMoney(), wallets);
    EXPECT_TRUE(popup.RewardObject);
}

} // namespace
