#include "game/core/pool/ObjectPool.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "game/ui/map/Loading.h"
#include "game/ui/map/StageSelectButton.h"
#include "game/ui/map/UIMap.h"
#include "game/ui/map/UI_MapBTN.h"
#include "game/ui/settings/UISetting.h"
#include "tests/game/ui/HudTest.h"

using namespace engine;
using namespace VELMODEV;

namespace {

class StageMap : public HudTest {
protected:
    static StageSelectButton& Stop(Stage stage) {
        return *Widget(The<UIMap>(), NameOf(stage)).Get<StageSelectButton>();
    }
    static bool IsCurtainShowing() { return ObjectPool::Instance().loadingObj->IsActive(); }

    /// To and fro between two finished parks, each left while it is busy.
    void Shuttle(int roundTrips);

    void ExpectPlayable(Stage stage) {
        Run(1);
        EXPECT_EQ(CurrentScene().Name(), NameOf(stage));
        EXPECT_EQ(Record().SelectedStage, stage);
        EXPECT_FALSE(IsCurtainShowing());
        EXPECT_TRUE(Hud().eventSystem->IsEnabled());
        EXPECT_TRUE(RunUntil(CanSteer));
    }
};

TEST_F(StageMap, OnlyTheStageAfterAFinishedOneIsOpen) {
    PlayFinishedPark();
    Record().stageStarData[Stage::Stage2].StarLevel = GameInfo::StageSettingInfo().at(Stage::Stage2).MaxLevel - 1;
    Tap(Hud(), "Map");

    EXPECT_FALSE(CanSteer());
    EXPECT_FALSE(Stop(Stage::Stage2).IsLocked());
    EXPECT_TRUE(Stop(Stage::Stage3).IsLocked());
    EXPECT_EQ(Stop(Stage::Stage3).starlocklevel->Text(), "3");

    Tap(The<UIMap>(), "Stage3");
    EXPECT_EQ(Showing<UIMap>().size(), 1U);
    Tap(The<UIMap>(), "Stage1");
    EXPECT_TRUE(Showing<UIMap>().empty());
    EXPECT_FALSE(StageTravel::IsUnderWay());
    EXPECT_TRUE(CanSteer());
}

TEST_F(StageMap, TheStageThatHasJustOpenedIsCelebratedOnce) {
    PlayFinishedPark();
    Hud().MapBtn_AnimStart();
    Tap(Hud(), "Map");
    const Node& fireworks = *The<UIMap>().firecracker;
    EXPECT_TRUE(fireworks.IsActive());
    EXPECT_LT(glm::distance(fireworks.Position(), Stop(Stage::Stage2).GetNode().Position()), 1);

    Tap(The<UIMap>(), "Close");
    Tap(Hud(), "Map");
    EXPECT_FALSE(fireworks.IsActive());
}

TEST_F(StageMap, TapsAllTheWayMakeOneJourney) {
    PlayFinishedPark();
    Tap(Hud(), "Map");
    const int before = stagesEntered;

    QueueTap(Stop(Stage::Stage2).GetNode());
    QueueTap(Stop(Stage::Stage2).GetNode());
    Step();
    ASSERT_TRUE(RunUntil([&] {
        if (StageTravel::IsUnderWay()) QueueTap(Widget(Hud(), "Settings"));
        if (!Loading::isAnimStart()) StageTravel::Begin(Stage::Stage1);
        return CurrentScene().Name() == "Stage2";
    }));

    Run(1);
    ExpectPlayable(Stage::Stage2);
    EXPECT_EQ(stagesEntered, before + 1);
}

TEST_F(StageMap, AJourneyCanBeginInTheMiddleOfADanceABoostAndAClosingPopup) {
    PlayFinishedPark();
    ProductionManager::Instance().DancingStart();
    Hud().CreateBuff("Broom", MainPlaceRvList::None);
    Tap(Hud(), "Settings");
    Run(1.5f);
    The<UISetting>().PushCancelBTN();

    StageTravel::Begin(Stage::Stage2);
    AwaitStage();

    ExpectPlayable(Stage::Stage2);
    EXPECT_EQ(Player::Instance().itemSpeed, 1);
    EXPECT_EQ(Hud().buffUITrf->ChildCount(), 0);
    Tap(Hud(), "Settings");
    Tap(The<UISetting>(), "Close");
    EXPECT_TRUE(Showing<UISetting>().empty());
}

TEST_F(StageMap, AStopStepThatFailsIsLoggedAndTheJourneyGoesOn) {
    PlayFinishedPark();
    ProductionManager::Instance()._visitorSpawner = nullptr;

    StageTravel::Begin(Stage::Stage2);
    AwaitStage();

    EXPECT_EQ(TakeErrors().size(), 1U);
    ExpectPlayable(Stage::Stage2);
}

TEST_F(StageMap, AStageThatFailsToLoadLeadsBackToTheOneThatWasLeft) {
    PlayFinishedPark();
    CurrentScene().Register("Stage2", [](Node&) { throw std::runtime_error("Broken layout"); });

    StageTravel::Begin(Stage::Stage2);
    AwaitStage();

    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Broken layout")));
    ExpectPlayable(Stage::Stage1);
    Relaunch();
    EXPECT_EQ(Record().SelectedStage, Stage::Stage1);
}

TEST_F(StageMap, WhenNeitherStageOpensTheGameEndsWithAMessage) {
    PlayFinishedPark();
    CurrentScene().Register("Stage2", [](Node&) { throw std::runtime_error("Broken layout"); });
    CurrentScene().Register("Stage1", [](Node&) { throw std::runtime_error("Lost ground"); });

    StageTravel::Begin(Stage::Stage2);
    ASSERT_TRUE(RunUntil([this] { return runtime->QuitRequested().has_value(); }, 30));
    EXPECT_EQ(runtime->QuitRequested()->exitCode, 1);
    EXPECT_THAT(runtime->QuitRequested()->message, testing::HasSubstr("Stage2"));
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("Broken layout"), testing::HasSubstr("Lost ground")));
}

void StageMap::Shuttle(int roundTrips) {
    framesPerSecond = 20;
    PlayFinishedPark();
    FinishStage(true);
    FinishStage();

    const auto keptNodes = [] { return static_cast<double>(CurrentScene().PersistentRoot().Descendants().size()); };
    std::vector<double> kept;
    for (int trip = 0; trip < roundTrips; ++trip) {
        for (const Stage stage : {Stage::Stage1, Stage::Stage2}) {
            Run(40);
            StageTravel::Begin(stage);
            AwaitStage();
        }
        kept.push_back(keptNodes());
    }

    ExpectPlayable(Stage::Stage2);
    // The pool still grows a little, as visitors turn up in skins that it has not had to make so often.
    EXPECT_LT(kept.back(), kept.front() * 1.5);
}

TEST_F(StageMap, TravellingBetweenBusyParksLeavesNothingBehind) { Shuttle(3); }

// Takes a minute, and far longer under the sanitisers that it is meant for.
TEST_F(StageMap, DISABLED_FiftyRoundTripsLeaveNothingBehind) { Shuttle(50); }

} // namespace
