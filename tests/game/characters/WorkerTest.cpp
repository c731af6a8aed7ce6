/*
 * Runs a staffed park in simulated time and checks what its workers end up doing: carrying litter,
 * resting, giving up a lost job, keeping within their upgrade table and earning for an hour
 * unattended. The fixture hires workers and lays out plots before play starts, and the tests then
 * step frames until a worker's animation state or a count meets the condition. Animation state is
 * the main signal, since a worker that has finished its work is recognised by its sleeping state.
 * The last test measures processor time per frame for growing crowds and runs only on request.
 */
#include <algorithm>
#include <array>
#include <ctime>

#include <fmt/core.h>

#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "game/characters/visitors/VisitorSpawner.h"
#include "game/characters/workers/WorkerLevels.h"
#include "game/progression/areas/AreaManager.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "tests/game/characters/CastTest.h"
#include "tools/playtest/StuckWalkers.h"

using namespace engine;
using namespace VELMODEV;

namespace {

// Reads workers by index in the order in which Employ was given their jobs, so index 0 is the
// first job in the list. IsAsleep is the shorthand for tests that hire a single worker and can be
// passed to RunUntil as it is.
class Working : public CastTest {
protected:
    static bool IsAsleep() { return IsResting(0); }
    static bool IsResting(std::size_t index) { return Worker(index).currentAnimState == WorkerAnimState::isSleeping; }
    static std::vector<Key> Everything() {
        std::vector<Key> keys;
        for (const content::FacilityPlot& plot : AllPlots()) {
            // Only the player takes photographs.
            if (plot.key != Key::PhotoZone) keys.push_back(plot.key);
        }
        return keys;
    }
    /// Every facility, with rides that break and get dirty, and visitors who stay for three of them.
    void OpenBusyPark(const std::vector<Job>& jobs) {
        Employ(jobs);
        Plan(Everything());
        // Plots and records are edited after Plan and before Play, so the park starts with these
        // values instead of meeting them halfway through.
        for (content::FacilityPlot& plot : plots) {
            plot.runsPerTowel = 3;
            RecordOf(plot.key) = {.Level = 0, .HireStaff = true};
            Tables().FacilityInfo[plot.key].maintenaceCycle = {12, 12, 12};
        }
        Play();
        AreaManager::Instance().lastArea = 2;
    }
};

TEST_F(Working, ACleanerFillsUpBeforeTheBinThenGoesHomeAndStaysAsleep) {
    Employ({Job::Clean});
    Enter();
    const int power = static_cast<int>(Worker().actualPower);
    std::vector<Ref<Trashes>> litter;
    // The loop runs to power inclusive, so it drops one cup more than a full load. With a power of
    // 3 that is four cups, at x = -16, -15, -14 and -13, and the last one needs a second trip.
    for (int i = 0; i <= power; ++i) litter.emplace_back(Drop(TrashType::Cup, {-16 + static_cast<float>(i), 0, 0}));
    const Trashes& notItsJob = Drop(TrashType::FoodTrash, {-16, 0, -2});

    std::size_t heaviest = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The condition doubles as a probe: each time it is evaluated it keeps the largest
            // stack seen so far, because the stack is empty again by the time the worker sleeps.
            heaviest = std::max(heaviest, Worker().trashStack.size());
            return IsAsleep();
        },
        90));
    // A larger stack would break the carrying limit, and a smaller one would mean a walk to the
    // bin before the load was full.
    EXPECT_EQ(heaviest, static_cast<std::size_t>(power));
    for (const Ref<Trashes>& item : litter) EXPECT_FALSE(item->IsLive());
    EXPECT_TRUE(notItsJob.IsLoose());
    EXPECT_LT(glm::distance(Worker().GetNode().Position(), Slot().positionSet.originPos), 0.3f);
    // Here RunUntil has to time out: the worker must not wake once in five seconds, although the
    // food trash is still lying there.
    EXPECT_FALSE(RunUntil([] { return !IsAsleep(); }, 5));
}

// With nothing to do a worker rests at home. It reads as ready for the next job, not as a fault: it stays on its feet
// and shows that all is clear, and the sign goes once it has work again.
TEST_F(Working, AWorkerWithNothingToDoWaitsOnItsFeetUnderTheAllClearSign) {
    Employ({Job::Clean, Job::Repair});
    Enter();
    // Measured from the worker's own origin, so only a change of pose counts and not a move of the
    // whole figure.
    const auto headHeight = [](std::size_t index) {
        const Node& worker = Worker(index).GetNode();
        return worker.FindDescendant("Skull")->Position().y - worker.Position().y;
    };
    const auto showsAllClear = [](std::size_t index) {
        return std::ranges::any_of(Worker(index).GetNode().GetAllInChildren<ParticleSystem>(),
                                   [](const Ref<ParticleSystem>& sign) {
                                       // The emitter alone proves nothing, since it can be there
                                       // without a live particle; the sign counts as shown only
                                       // while particles exist.
                                       return sign->emitter.sprite.Name() == "AllClear" && !sign->Particles().empty();
                                   });
    };
    // Half a second in, both workers are still idle, which gives the standing height to compare
    // with before either starts to rest.
    Run(0.5f);
    std::array<float, 2> standing{};
    for (std::size_t i = 0; i < standing.size(); ++i) {
        SCOPED_TRACE(NameOf(Worker(i).workType));
        ASSERT_EQ(Worker(i).currentAnimState, WorkerAnimState::isIdle);
        EXPECT_FALSE(showsAllClear(i));
        standing.at(i) = headHeight(i);
    }

    ASSERT_TRUE(RunUntil([] { return IsResting(0) && IsResting(1); }, 10));
    std::array<bool, 2> shown{};
    // Four seconds of frames are checked one by one: the head may never drop by 0.04 or more,
    // while the sign need only have appeared in some frame for each worker.
    for (int frame = 0; frame < static_cast<int>(4 * framesPerSecond); ++frame) {
        Step();
        for (std::size_t i = 0; i < standing.size(); ++i) {
            SCOPED_TRACE(NameOf(Worker(i).workType));
            ASSERT_GT(headHeight(i), standing.at(i) - 0.04f) << "sinks down at frame " << frame;
            shown.at(i) = shown.at(i) || showsAllClear(i);
        }
    }
    EXPECT_EQ(shown, (std::array{true, true}));

    // Litter is work for the cleaner alone, so only index 0 is expected to set off and lose its
    // sign.
    Drop(TrashType::Cup, {-12, 0, 2});
    ASSERT_TRUE(RunUntil([] { return Worker(0).currentAnimState == WorkerAnimState::isWalking; }, 3));
    Step(2);
    EXPECT_FALSE(showsAllClear(0)) << "still shown at work";
}

TEST_F(Working, ACleanerTurnsBackWhenThePlayerGetsThereFirst) {
    Employ({Job::Clean});
    Enter();
    const Trashes& cup = Drop(TrashType::Cup, {-5, 0, 6});
    Run(2);
    StandOn(cup);
    ASSERT_TRUE(RunUntil(IsAsleep, 6));
    EXPECT_EQ(ThePlayer().GetObjectCount(), 1);
    EXPECT_TRUE(Worker().trashStack.empty());
}

TEST_F(Working, LevelsStayWithinTheTableWhenRaisedAndWhenRead) {
    Employ({Job::Clean});
    // Written before Enter, so this covers a level that is too high when read; the upgrades
    // further down cover one that is raised too far.
    DataManager::stageData().workerDatas[{Job::Clean, WorkCount::Worker01}].SpeedLevel = 99;
    Enter();
    const WorkerUpgradeInfo& table = UpgradesOf(Job::Clean);
    // Speeds in the table are hundredths, so an entry of 250 would give the agent a speed of 2.5.
    EXPECT_FLOAT_EQ(Worker().navMeshAgent->speed, static_cast<float>(table.speedValue.back()) / 100);

    Slot().Upgrade(3, 0);
    EXPECT_EQ(Slot().workerData().PowerLevel, 1);
    Slot().CheatWorkerSetting();
    Slot().Upgrade(1, 0);
    EXPECT_EQ(Worker().actualPower, static_cast<float>(table.powerValue.back()));
    // Levels count from zero, so the highest is the table size minus one: a table of four entries
    // ends at level 3, the number expected again after the relaunch.
    EXPECT_EQ(Slot().workerData().PowerLevel, std::ssize(table.powerValue) - 1);
    EXPECT_EQ(Slot().workerData().SpeedLevel, std::ssize(table.speedValue) - 1);

    Relaunch();
    const WorkerData& saved = DataManager::stageData().workerDatas.at({Job::Clean, WorkCount::Worker01});
    EXPECT_EQ(saved.PowerLevel, 3);
    EXPECT_EQ(saved.SpeedLevel, 3);
}

TEST_F(Working, AStaffedParkLeftAloneForAnHourKeepsEarning) {
    constexpr int kSpells = 6;
    constexpr int kSpellSeconds = 600;
    // Six spells of 600 seconds make 3600 simulated seconds, or 72,000 frames at this rate.
    framesPerSecond = 20;
    OpenBusyPark({Job::Clean, Job::Repair, Job::Delivery, Job::Serve, Job::Serve});

    playtest::StuckWalkers stuck;
    std::map<Key, int> piles;
    std::vector<std::size_t> nodeCounts;
    for (int spell = 0; spell < kSpells; ++spell) {
        for (int second = 0; second < kSpellSeconds; ++second) {
            Run(1);
            stuck.Look();
        }
        for (const Key key : Everything()) {
            if (key == Key::MainPlace) continue;
            // The exchange hands back the pile of the spell before and stores the present one for
            // the next. A new key starts at 0, so with piles of 500 and then 800 the checks are
            // 500 > 0 and 800 > 500.
            EXPECT_GT(PileOf(key), std::exchange(piles[key], PileOf(key))) << NameOf(key) << " in spell " << spell;
        }
        const auto visitors = Visitors();
        // The spawner keeps its own count, so comparing it with the visitors really present
        // reveals any drift between the two.
        EXPECT_EQ(ProductionManager::Instance()._visitorSpawner->_curActiveCount(), std::ssize(visitors));
        EXPECT_EQ(FacilityManager::Instance().currentUserCount,
                  std::ranges::count_if(visitors, [](const Ref<VisitorUnit>& v) { return v->HoldsParkPlace(); }));
        nodeCounts.push_back(CurrentScene().Root().Descendants().size() +
                             CurrentScene().PersistentRoot().Descendants().size());
    }
    EXPECT_EQ(stuck.Count(), 0);
    // A chance run of one skin can still add an instance now and then.
    EXPECT_LT(nodeCounts.back(), nodeCounts.at(kSpells / 2 - 1) * 105 / 100);
}

// The queued action calls Roam again, so a visitor always gets a next target. The action holds a
// plain reference and must not outlive the visitor.
void Roam(VisitorUnit& visitor) {
    visitor.AddToQueue([&visitor] { Roam(visitor); }, {Dice().Range(-20.0f, 16.0f), 0, Dice().Range(1.0f, 26.0f)});
}

// A benchmark, which means little on a busy machine: ask for it with --gtest_also_run_disabled_tests.
TEST_F(Working, DISABLED_AFrameWithThreeHundredVisitorsAndTwelveWorkersTakesTwoMillisecondsAtMost) {
    constexpr int kFrames = 1800;
    using enum WorkType;
    OpenBusyPark({Clean, Clean, Clean, Repair, Repair, Repair, Delivery, Delivery, Delivery, Serve, Serve, Serve});
    VisitorSpawner& spawner = ProductionManager::Instance()._visitorSpawner;
    ASSERT_TRUE(RunUntil([&] { return spawner._curActiveCount() >= 30; }, 300));
    // From here on the test alone adds visitors; a running spawner would change the crowd during a
    // measurement.
    spawner.StopAllRoutines();

    for (const std::size_t crowd : {30, 100, 200, 300}) {
        // Each round tops up the crowd left by the one before, so going from 30 to 100 adds about
        // 70 visitors and not 100.
        for (std::size_t count = Visitors().size(); count < crowd; ++count) {
            VisitorUnit& extra =
                spawner.NoActionVisitorSpawn().SetPosition({Dice().Range(-20.0f, 16.0f), 0, 2}).Get<VisitorUnit>();
            extra.navMeshAgent->SetEnabled(true);
            Roam(extra);
        }
        const std::clock_t start = std::clock();
        Step(kFrames);
        // Clock ticks become seconds, then milliseconds, then a share per frame: 3.6 seconds over
        // 1800 frames is exactly the limit of 2 ms.
        const double milliseconds = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / kFrames;
        fmt::print("{} visitors ({} at the end): {:.3f} ms a frame\n", crowd, Visitors().size(), milliseconds);
        EXPECT_LE(milliseconds, 2);
    }
}

} // namespace
