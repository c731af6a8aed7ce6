#include "engine/ui/Label.h"
#include "game/characters/player/Player.h"
#include "game/progression/areas/LockTrigger.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "tests/game/progression/ProgressionTest.h"
#include "tools/playtest/bot/Bot.h"

using namespace engine;
using namespace VELMODEV;

namespace {

class Tutorial : public ProgressionTest {
protected:
    static int CurrentStep() { return IntOf(ProductionManager::Instance().tutorialOrder); }

    [[nodiscard]] bool BotPlaysUntil(const std::function<bool()>& condition, float limitSeconds = 300) {
        playtest::Bot bot(options.seed, 1);
        return RunUntil(
            [&] {
                bot.Act(1 / framesPerSecond);
                return condition();
            },
            limitSeconds);
    }
};

TEST_F(Tutorial, ItsStepsComeInOrderAndEndAtTheLast) {
    Play();
    std::vector<int> steps{CurrentStep()};
    ASSERT_TRUE(BotPlaysUntil(
        [&] {
            if (CurrentStep() != steps.back()) steps.push_back(CurrentStep());
            return Pad("Rail01_Unlock").IsBought();
        },
        900));
    // Steps 1 and 7 pass within the frame that begins them.
    EXPECT_EQ(steps, (std::vector{0, 2, 3, 4, 5, 6, 8}));
}

/// The step, and for how many seconds it has run.
class InterruptedTutorial : public Tutorial, public testing::WithParamInterface<std::tuple<int, float>> {};

TEST_P(InterruptedTutorial, CanStillBeFinished) {
    const auto [step, seconds] = GetParam();
    Play();
    ASSERT_TRUE(BotPlaysUntil([&] { return CurrentStep() >= step; }));
    EXPECT_FALSE(BotPlaysUntil([] { return false; }, seconds));

    KillAndResume();
    EXPECT_TRUE(BotPlaysUntil([] { return CurrentStep() == IntOf(TutorialOrder::TutorialEnd); }));
}

INSTANTIATE_TEST_SUITE_P(AtEveryStep, InterruptedTutorial,
                         testing::Combine(testing::Values(0, 2, 3, 4, 5, 6), testing::Values(0.0f, 3.0f, 14.0f)));

struct Lesson {
    const char* pad;
    bool TutorialData::* done;
};

void PrintTo(const Lesson& lesson, std::ostream* out) { *out << lesson.pad; }

class ShopLesson : public Tutorial, public testing::WithParamInterface<Lesson> {};

TEST_P(ShopLesson, SurvivesAKillAtItsStartAndAnotherWithFullHands) {
    const auto isDone = [] { return DataManager::tutorialData().*GetParam().done; };
    PlayPastTutorial();
    BuyAllBefore(GetParam().pad);
    DataManager::tutorialData().*GetParam().done = false;
    DataManager::SaveTutorial();
    Pay(GetParam().pad);
    Step(2);
    EXPECT_TRUE(ProductionManager::Instance().isTutorial);

    KillAndResume();
    ASSERT_TRUE(BotPlaysUntil([] { return Player::Instance().GetObjectCount() > 0; }));
    ASSERT_FALSE(isDone());
    KillAndResume();
    ASSERT_TRUE(BotPlaysUntil(isDone));

    Settle();
    for (const auto& [key, price] : PadFile()._savetriggerdata) EXPECT_TRUE(Pad(key).IsLive()) << key;
    KillAndResume();
    EXPECT_TRUE(isDone());
}

TEST_P(ShopLesson, KeepsAnAreasPadWaitingUntilItIsOver) {
    PlayPastTutorial();
    BuyAllBefore(GetParam().pad);
    DataManager::tutorialData().*GetParam().done = false;
    Pay(GetParam().pad);
    Settle();

    const MoneyTrigger& area = Pad("Area03_Unlock");
    TriggerManager::Instance().lockTriggers.back()->_unlocklevel = Record().StageLevel();
    TriggerManager::Instance().LockTrigger_Check();
    EXPECT_FALSE(area.IsLive());
    ASSERT_TRUE(BotPlaysUntil([] { return !ProductionManager::Instance().isTutorial; }));
    EXPECT_TRUE(area.IsLive());
}

INSTANTIATE_TEST_SUITE_P(BothShops, ShopLesson,
                         testing::Values(Lesson{"GoodsShop_01_Unlock", &TutorialData::GoodsShopTutorial},
                                         Lesson{"SnackShop_Unlock", &TutorialData::SnackShopTutorial}));

} // namespace
