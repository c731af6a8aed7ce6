/*
 * Plays the park map and the journeys between stages from end to end, on top of the HUD fixture. A
 * test starts from a finished park, opens the map through the HUD or calls StageTravel::Begin
 * directly, and waits until a stage stands again. ExpectPlayable then checks that scene, record,
 * curtain and input agree. The failure tests register scene builders that throw, and read the
 * logged errors with TakeErrors. The shuttle tests count nodes after each round trip and compare
 * the counts.
 */
#include <map>

#include <fmt/core.h>

#include "engine/ui/Label.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/tables/GameInfo.h"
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
    // Finds the button under the map by the name that NameOf gives the stage, so the nodes on the
    // map must bear those names.
    static StageSelectButton& Stop(Stage stage) {
        return *Widget(The<UIMap>(), NameOf(stage)).Get<StageSelectButton>();
    }
    static bool IsCurtainShowing() { return ObjectPool::Instance().loadingObj->IsActive(); }

    struct Census {
        /// Nodes kept across stages that are no part of the pool.
        std::size_t outsidePool = 0;
        /// Pooled instances by template, free or out in the park.
        std::map<std::string, int> instances;
    };
    static Census TakeCensus();

    /// To and fro between two finished parks, each left while it is busy.
    void Shuttle(int roundTrips);

    // Runs on a little first, so that whatever the arrival left pending has happened before
    // anything is checked. Steering is waited for rather than checked at once, as it may return
    // later than the rest.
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
    // One level short of the top is the closest that Stage2 can come to being finished, and Stage3
    // must still be locked.
    Record().stageStarData[Stage::Stage2].StarLevel = GameInfo::StageSettingInfo().at(Stage::Stage2).MaxLevel - 1;
    Tap(Hud(), "Map");

    EXPECT_FALSE(CanSteer());
    EXPECT_FALSE(Stop(Stage::Stage2).IsLocked());
    EXPECT_TRUE(Stop(Stage::Stage3).IsLocked());
    EXPECT_EQ(Stop(Stage::Stage3).starlocklevel->Text(), "3");

    // A tap on a locked stop leaves the map open. A tap on the stage where the player already is
    // closes it without starting a journey.
    Tap(The<UIMap>(), "Stage3");
    EXPECT_EQ(Showing<UIMap>().size(), 1U);
    Tap(The<UIMap>(), "Stage1");
    EXPECT_TRUE(Showing<UIMap>().empty());
    EXPECT_FALSE(StageTravel::IsUnderWay());
    EXPECT_TRUE(CanSteer());
}

// The lock shows only a park's number: each park says under its name what opens it, or how far the player has come in
// it out of how many star levels it has.
TEST_F(StageMap, EveryParkSaysWhatOpensItOrHowManyOfItsStarLevelsArePassed) {
    PlayFinishedPark();
    const auto top = [](Stage stage) { return GameInfo::StageSettingInfo().at(stage).MaxLevel; };
    Record().stageStarData[Stage::Stage2].StarLevel = 3;
    Tap(Hud(), "Map");

    const auto name = [](Stage stage) {
        // Reads the label from the first child of the bubble, so the order of the children matters
        // here.
        return Stop(stage).regionBubbleIcon->GetNode().Children().front()->Get<ui::Label>()->Text();
    };
    EXPECT_EQ(Stop(Stage::Stage1).starCaption->Text(), fmt::format("All {} star levels reached", top(Stage::Stage1)));
    EXPECT_EQ(Stop(Stage::Stage2).starCaption->Text(), fmt::format("Star level 3 of {}", top(Stage::Stage2)));
    for (const Stage stage : kStages) {
        // Stage1 and Stage2 count as 0 and 1. They are open and were checked above, so the loop
        // starts at Stage3, whose caption names Stage2, number 2 - 1.
        if (IntOf(stage) < 2) continue;
        const Stage previous{IntOf(stage) - 1};
        ASSERT_TRUE(Stop(stage).IsLocked()) << NameOf(stage);
        EXPECT_EQ(Stop(stage).starCaption->Text(),
                  fmt::format("Opens at star level {} of {}", top(previous), name(previous)));
        EXPECT_TRUE(Stop(stage).starCaption->GetNode().IsActive()) << NameOf(stage);
    }
    EXPECT_EQ(name(Stage::Stage2), "Wizard's Wood");
}

TEST_F(StageMap, TheStageThatHasJustOpenedIsCelebratedOnce) {
    PlayFinishedPark();
    Hud().MapBtn_AnimStart();
    Tap(Hud(), "Map");
    // This reference is read again after the map has been closed and reopened, which relies on the
    // popup's nodes outliving the closing.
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
    // Entries are compared as a difference, because reaching the finished park may have counted
    // some already.
    const int before = stagesEntered;

    // Both taps are queued before a step is run, so the second is already waiting when the first
    // sets off the journey.
    QueueTap(Stop(Stage::Stage2).GetNode());
    QueueTap(Stop(Stage::Stage2).GetNode());
    Step();
    // The condition also does the disturbing: at each check it may tap Settings or ask for a
    // journey to Stage1, until Stage2 is the current scene. None of this may divert the journey or
    // add another.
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
    // No frame runs between this and the start of the journey, so the popup is still closing when
    // the stage is left.
    The<UISetting>().PushCancelBTN();

    StageTravel::Begin(Stage::Stage2);
    AwaitStage();

    ExpectPlayable(Stage::Stage2);
    // The boost must end with the stage: speed is back at 1 and no buff is left on the HUD.
    // Opening and closing the settings again shows that the interrupted popup still works.
    EXPECT_EQ(Player::Instance().itemSpeed, 1);
    EXPECT_EQ(Hud().buffUITrf->ChildCount(), 0);
    Tap(Hud(), "Settings");
    Tap(The<UISetting>(), "Close");
    EXPECT_TRUE(Showing<UISetting>().empty());
}

TEST_F(StageMap, AStopStepThatFailsIsLoggedAndTheJourneyGoesOn) {
    PlayFinishedPark();
    // Without its spawner the manager fails in one of the steps that stop the stage, which must
    // cost one logged error and not the journey.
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
    // A fresh launch reads the record again, which shows that the failed destination was not what
    // got saved.
    Relaunch();
    EXPECT_EQ(Record().SelectedStage, Stage::Stage1);
}

TEST_F(StageMap, WhenNeitherStageOpensTheGameEndsWithAMessage) {
    PlayFinishedPark();
    CurrentScene().Register("Stage2", [](Node&) { throw std::runtime_error("Broken layout"); });
    CurrentScene().Register("Stage1", [](Node&) { throw std::runtime_error("Lost ground"); });

    StageTravel::Begin(Stage::Stage2);
    // No stage will arrive to be awaited, so this waits for the request to quit instead. Its
    // message names the stage that was asked for, while the log holds both failures in the order
    // they happened.
    ASSERT_TRUE(RunUntil([this] { return runtime->QuitRequested().has_value(); }, 30));
    EXPECT_EQ(runtime->QuitRequested()->exitCode, 1);
    EXPECT_THAT(runtime->QuitRequested()->message, testing::HasSubstr("Stage2"));
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("Broken layout"), testing::HasSubstr("Lost ground")));
}

StageMap::Census StageMap::TakeCensus() {
    Census census;
    const Node& pool = ObjectPool::Instance().GetNode();
    for (const Ref<Node>& node : CurrentScene().PersistentRoot().Descendants()) {
        bool pooled = false;
        // Climbs from the node to the root. A node is pooled if it is, or lies below, a direct
        // child of the pool whose name starts with a bracket; the pool's own node counts as
        // outside.
        for (Ref<Node> up = node; up && !pooled; up = up->Parent()) {
            pooled = up->Parent() == &pool && up->name.starts_with('[');
        }
        if (!pooled) ++census.outsidePool;
    }
    for (const Ref<Node>& holder : pool.Children()) {
        // A holder is named after its template in brackets: "[Coin]" has six characters, and the
        // four from the second on give "Coin". Its children are the free instances.
        if (holder->name.starts_with('['))
            census.instances[holder->name.substr(1, holder->name.size() - 2)] = holder->ChildCount();
    }
    // Instances that are lent out are recognised by name alone, so they must keep their template's
    // name while in the park.
    for (const Ref<Node>& node : CurrentScene().Root().Descendants()) {
        const auto made = census.instances.find(node->name);
        if (made != census.instances.end()) ++made->second;
    }
    return census;
}

void StageMap::Shuttle(int roundTrips) {
    framesPerSecond = 20;
    PlayFinishedPark();
    FinishStage(true);
    FinishStage();

    std::vector<Census> after;
    for (int trip = 0; trip < roundTrips; ++trip) {
        // Each trip ends in Stage2, so every census is taken in the same park and like is compared
        // with like.
        for (const Stage stage : {Stage::Stage1, Stage::Stage2}) {
            Run(40);
            StageTravel::Begin(stage);
            AwaitStage();
        }
        after.push_back(TakeCensus());
    }

    ExpectPlayable(Stage::Stage2);
    // Nothing lives on beside the pool, and the pool loses nothing that it lends out. It may still grow, when a park
    // wants more of some look at once than it has wanted before.
    for (std::size_t trip = 1; trip < after.size(); ++trip) {
        // The first trip is the yardstick, since it may still create things that are then kept. At
        // least two trips are needed for anything to be compared.
        EXPECT_EQ(after[trip].outsidePool, after[0].outsidePool) << "after trip " << trip;
        for (const auto& [name, count] : after[trip - 1].instances) {
            EXPECT_GE(after[trip].instances.at(name), count) << name << " was lost on trip " << trip;
        }
    }
}

TEST_F(StageMap, TravellingBetweenBusyParksLeavesNothingBehind) { Shuttle(3); }

// Takes a minute, and far longer under the sanitisers that it is meant for.
TEST_F(StageMap, DISABLED_FiftyRoundTripsLeaveNothingBehind) { Shuttle(50); }

} // namespace
