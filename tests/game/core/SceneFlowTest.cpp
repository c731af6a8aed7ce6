/*
 * Drives the running game through its scene changes and checks what a stage leaves behind and what
 * the next one brings. The tests start a change through SceneChanger or StageTravel, let time pass
 * with Run or AwaitStage, then look at the current scene, the audible music and the nodes that
 * outlast a stage. One test makes the stage's builder throw and follows the error to the request
 * to quit. The last test leaves scenes aside and compares store versions with the installed one.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "game/characters/visitors/VisitorUnit.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/flow/IOSVersionChecker.h"
#include "game/core/pool/ResourcesPoolingManager.h"
#include "game/progression/pads/TriggerManager.h"
#include "game/ui/map/StageTravel.h"
#include "tests/support/GameTest.h"

using namespace engine;
using namespace VELMODEV;
using testing::HasSubstr;

namespace {

class SceneFlow : public GameTest {
protected:
    std::vector<std::string> MusicHeard() const {
        std::vector<std::string> tracks;
        for (const auto& playback : audio->Audible()) {
            if (playback.name.starts_with("BGM")) tracks.push_back(playback.name);
        }
        return tracks;
    }
    static Sprite MoneyIcon() { return ResourcesPoolingManager::Instance().GetSprite("Icon_CostMoney"); }
};

TEST_F(SceneFlow, FirstStageOpensBehindTheBootLoaderAndWaitsForIt) {
    SceneChanger::ChangeScene();
    Run(2);
    EXPECT_TRUE(SceneChanger::IsReadyChangeScene());
    EXPECT_EQ(CurrentScene().Name(), "Stage1");
    EXPECT_EQ(stagesEntered, 0);

    // IsReadyMove hands out a reference, so the test gives the go-ahead itself. Up to here Stage1
    // is the current scene, but stagesEntered is still 0.
    SceneChanger::IsReadyMove() = true;
    AwaitStage();
}

TEST_F(SceneFlow, StageIsLeftAndEnteredAgainWithItsOwnManagersSpritesAndMusic) {
    SkipTutorial();
    Play();
    const Sprite firstIcon = MoneyIcon();
    for (const Stage stage : {Stage::Stage2, Stage::Stage1}) {
        // Taken before the travel and expected to read as empty after it, which shows that the old
        // stage's manager is gone and not carried over.
        const Ref<TriggerManager> padsLeft = TriggerManager::Instance();
        StageTravel::Begin(stage);
        AwaitStage();
        Run(2);

        EXPECT_EQ(CurrentScene().Name(), NameOf(stage));
        EXPECT_FALSE(padsLeft);
        EXPECT_FALSE(ExtensionMethods::isCancel());
        EXPECT_EQ(MoneyIcon() == firstIcon, stage == Stage::Stage1);
        // ElementsAre wants exactly one track, so music left over from the stage before fails here
        // too.
        EXPECT_THAT(MusicHeard(), testing::ElementsAre(fmt::format("BGM_{}Stage.ogg", IntOf(stage) + 1)));
    }
}

TEST_F(SceneFlow, TheNextParkStartsWithNoMoreOfWhatLastsTheRunThanTheParkBeforeDid) {
    // The pool keeps its free instances among what lasts the whole run. A park filled with visitors, litter, piles and
    // goods gives them all back as it ends; the next park starts with none of them in use, and holds no more of them.
    const auto nodesOfTheRun = [] {
        int count = 0;
        // A lambda cannot name itself, so it is passed in as self to recurse. The starting node
        // counts as well: a root with two childless children gives 3.
        const auto add = [&count](const auto& self, const Node& node) -> void {
            ++count;
            for (int i = 0; i < node.ChildCount(); ++i) self(self, node.Child(i));
        };
        add(add, CurrentScene().PersistentRoot());
        return count;
    };
    PlayTheFinishedMeadowSteeredByHand();
    const int atTheStart = nodesOfTheRun();
    Run(90);
    // Counted before the travel, while the filled park is still the current scene. Inactive
    // visitors are left out.
    const auto visitors =
        std::ranges::count_if(CurrentScene().Root().GetAllInChildren<VisitorUnit>(),
                              [](const Ref<VisitorUnit>& each) { return each->GetNode().IsActive(); });

    StageTravel::Begin(Stage::Stage2);
    AwaitStage();
    Run(2);
    const int atTheNextStart = nodesOfTheRun();
    ASSERT_GE(visitors, 20) << "The park filled too little for the test to mean anything.";
    EXPECT_LE(atTheNextStart, atTheStart + 50) << visitors << " visitors in the park before";
}

TEST_F(SceneFlow, FirstStageThatCannotBeBuiltEndsTheRunWithAMessage) {
    CurrentScene().Register("Stage1", [](Node&) { throw std::runtime_error("no ground"); });
    SceneChanger::ChangeScene();
    ASSERT_TRUE(RunUntil([this] { return runtime->QuitRequested().has_value(); }));
    EXPECT_NE(runtime->QuitRequested()->exitCode, 0);
    EXPECT_THAT(runtime->QuitRequested()->message, HasSubstr("no ground"));
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("no ground")));
}

using StoreVersionTest = EngineTest;

TEST_F(StoreVersionTest, FirstUnequalPartDecides) {
    options.appVersion = "2.3";
    Relaunch();
    // Parts compare as numbers: 2.10 beats the installed 2.3 because 10 is above 3, though as text
    // it would sort lower. 1.5 loses on its first part, whatever follows, and 2.3.1 wins by its
    // extra part.
    const std::vector<std::pair<std::string, StoreVersion>> cases{{"2.3", StoreVersion::Same},
                                                                  {"1.5", StoreVersion::NotNewer},
                                                                  {"2.10", StoreVersion::Newer},
                                                                  {"2.3.1", StoreVersion::Newer}};
    for (const auto& [store, outcome] : cases) {
        const std::string answer = R"({"results":[{"version":")" + store + R"("}]})";
        EXPECT_EQ(IOSVersionChecker::CheckVersion(true, answer), outcome) << store;
    }
    EXPECT_EQ(IOSVersionChecker::CheckVersion(true, R"({"results":[]})"), StoreVersion::Unknown);
}

} // namespace
