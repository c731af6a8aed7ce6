/*
 * Plays each park from start to finish with a bot, failing rewarded video loads throughout. A run
 * arrives with starting money, plays until area 2 is open, then snapshots progress and relaunches
 * under a new app version. The snapshot must match exactly afterwards, and a second bot then plays
 * on to the finish. Both stretches add to one playing time, which must fall within bounds.
 */
#include <map>

#include "content/kit/Theme.h"
#include "engine/core/Clock.h"
#include "game/core/tables/GameInfo.h"
#include "game/progression/areas/AreaManager.h"
#include "platform/standins/Script.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/Goal.h"
#include "tools/playtest/bot/Bot.h"

using namespace engine;
using namespace VELMODEV;

namespace {

constexpr float kMinute = 60;

/// The bot in one park, with no video to be had.
class Playthrough : public GameTest, public testing::WithParamInterface<int> {
protected:
    void OnLaunch() override {
        // Set before the base launch, so the failing reply is already in place when the game
        // starts.
        platform::ReplyTo(platform::Request::RewardedLoad).fails = true;
        GameTest::OnLaunch();
    }

    // The parameter counts from 0 and stage numbers from 1, so parameter 0 gives the goal
    // "stage:1".
    static int StageNumber() { return GetParam() + 1; }

    /// Arrives with what the park before pays at its top level.
    void Arrive() {
        if (GetParam() > 0) {
            const StageSettingData& earlier = GameInfo::StageSettingInfo().at(Stage{GetParam() - 1});
            DataManager::user().SetNextStageMoney(Stage{GetParam()},
                                                  earlier.LevelInfo.at(earlier.MaxLevel).RewardMoney);
        }
        Play(Stage{GetParam()});
    }

    [[nodiscard]] bool BotPlaysUntil(const std::function<bool()>& condition) {
        playtest::Bot bot(options.seed, StageNumber());
        // The bot acts before the condition is checked, so each check sees the result of its
        // latest move.
        const auto act = [&] {
            bot.Act(1 / framesPerSecond);
            return condition();
        };
        const bool reached = RunUntil(act, 35 * kMinute);
        secondsPlayed += GameTime();
        return reached;
    }

    /// What the player has to show for their time.
    static std::map<std::string, int> Achievements() {
        std::map<std::string, int> all{{"star level", DataManager::user().StageLevel()},
                                       {"open areas", AreaManager::Instance().lastArea}};
        for (const auto& [key, facility] : DataManager::stageData().buildingDatas) {
            all[NameOf(key) + " level"] = facility.Level;
            all[NameOf(key) + " variant"] = facility.ModelingIndex;
            all[NameOf(key) + " staff"] = facility.HireStaff;
        }
        for (const auto& [slot, worker] : DataManager::stageData().workerDatas) {
            // Workers not hired get no entry, so a hire lost or gained changes the map's keys and
            // fails the comparison.
            if (worker.HireWorker) all[NameOf(slot.workType) + NameOf(slot.workCount)] = worker.SpeedLevel;
        }
        return all;
    }

    double secondsPlayed = 0;
};

TEST_P(Playthrough, AnUpdateInMidPlayLosesNothingAndTheParkIsFinishedWithoutVideos) {
    framesPerSecond = 30;
    Arrive();
    ASSERT_TRUE(BotPlaysUntil([] { return AreaManager::Instance().lastArea >= 2; }));
    Run(10);
    const auto before = Achievements();

    runtime->SetPaused(true);
    // Must change before the relaunch, which is what makes the restart an update.
    options.appVersion = "1.1.0";
    Relaunch();
    Play();
    Step(2);
    EXPECT_EQ(DataManager::user().Version, options.appVersion);
    EXPECT_EQ(Achievements(), before);

    const playtest::Goal finished(fmt::format("stage:{}", StageNumber()));
    ASSERT_TRUE(BotPlaysUntil([&] { return finished.IsReached(); }));
    EXPECT_GT(secondsPlayed / kMinute, 15);
    // The first park must take under 25 minutes, later ones under 35.
    EXPECT_LT(secondsPlayed / kMinute, GetParam() == 0 ? 25 : 35);
    RecordProperty("minutes", fmt::format("{:.1f}", secondsPlayed / kMinute));
}

INSTANTIATE_TEST_SUITE_P(EveryStage, Playthrough, testing::Range(0, content::kStageCount),
                         [](const auto& info) { return NameOf(Stage{info.param}); });

} // namespace
