/*
 * Reaches the developer panel by taps on the HUD and checks the cheat that completes a stage. The
 * panel tests relaunch under another version, as a plain launch shows no panel. The completion
 * cases call the cheat directly and read the building records it leaves.
 */
#include "engine/core/Log.h"
#include "game/ui/developer/CheatButtons.h"
#include "game/ui/developer/LogViewer.h"
#include "game/ui/developer/StageCompletion.h"
#include "tests/game/ui/HudTest.h"

using namespace engine;
using namespace VELMODEV;

namespace {

class DeveloperPanel : public HudTest {
protected:
    void PlayTestBuild() {
        options.appVersion = "1.0.1";
        Relaunch();
        Play();
    }
    static bool IsOpen() { return Hud().cheat->IsLive(); }
};

TEST_F(DeveloperPanel, AReleaseHasNoWayIn) {
    Play();
    EXPECT_TRUE(Showing<DevelopCheat>().empty());
    EXPECT_FALSE(IsOpen());
}

TEST_F(DeveloperPanel, TheThirdTapOpensItAndItStaysOpenOnTheNextStage) {
    PlayTestBuild();
    // Two taps do nothing and the third opens the panel; from then on one tap toggles it, so the
    // fourth shuts it and the fifth leaves it open for the steps below.
    for (const bool open : {false, false, true, false, true}) {
        Tap(Hud(), "HiddenButton");
        EXPECT_EQ(IsOpen(), open);
    }

    Log("Said while the viewer was off");
    Tap(Hud(), "Log");
    EXPECT_THAT(Hud().cheat->logViewer->text->Text(), testing::HasSubstr("while the viewer was off"));

    Tap(Hud(), "Next stage");
    AwaitStage();
    EXPECT_EQ(CurrentScene().Name(), "Stage2");
    EXPECT_TRUE(IsOpen());
}

struct Completion {
    Stage stage;
    bool walkThroughBuilt;
    int walkThroughLevel;
};

class StageCompletionCheat : public DeveloperPanel, public testing::WithParamInterface<Completion> {};

TEST_P(StageCompletionCheat, ABuiltWalkThroughKeepsOnlyItselfAndTheShopsAtLevelZero) {
    const auto [stage, built, walkThroughLevel] = GetParam();
    Play(stage);
    auto& records = DataManager::stageData().buildingDatas;
    // Level 0 stands for built. Without this write the third case expects completion to raise the
    // same record to kTopLevel.
    if (built) records[FacilityKeys::Playground01].Level = 0;

    CompleteSelectedStage();

    // at() throws on a record that completion did not make, where [] would quietly add one.
    EXPECT_EQ(records.at(FacilityKeys::Playground01).Level, walkThroughLevel);
    EXPECT_EQ(records.at(FacilityKeys::GoodsShop_01).Level, 0);
    EXPECT_EQ(records.at(FacilityKeys::PhotoZone).Level, 0);
    EXPECT_EQ(records.at(FacilityKeys::KidsRide02).Level, 2);
    EXPECT_EQ(Record().StageLevel(), GameInfo::SelectedStageSetting().MaxLevel);
}

INSTANTIATE_TEST_SUITE_P(WalkThroughStages, StageCompletionCheat,
                         testing::Values(Completion{Stage::Stage2, true, 0}, Completion{Stage::Stage6, true, 0},
                                         Completion{Stage::Stage2, false, BuildingData::kTopLevel}));

} // namespace
