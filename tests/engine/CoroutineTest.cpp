/*
 * Checks when coroutines wake, in what order, and what ends along with them when they are stopped,
 * cancelled, hidden or destroyed. Sleeper's coroutines write to the diary once they are past their
 * wait, and Sleep also writes to tidied when its frame goes away, so a name in tidied alone marks
 * a wait that was cut short. Sleep and After can run as a Task or a Routine, because the two kinds
 * differ in what hiding and stopping do to them.
 */
#include <gmock/gmock.h>

#include "engine/async/Wait.h"
#include "engine/core/Clock.h"
#include "tests/engine/Probe.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Sleeper : Component {
    explicit Sleeper(Diary& diary) : diary(diary) {}

    template <class Kind>
    Kind Sleep(std::string name, Wait wait) {
        // A local of the coroutine, so it is destroyed with the frame, whether the body ran to its
        // end or was abandoned at the wait.
        const ScopeExit tidy{[&] { tidied.push_back(name); }};
        co_await wait;
        diary.push_back(name);
    }

    /// Awaits the first coroutine, as a coroutine of its kind unless another is given.
    template <class Kind = void, class Awaited>
    std::conditional_t<std::is_void_v<Kind>, Awaited, Kind> After(Awaited first, std::string name) {
        co_await first;
        diary.push_back(name);
    }

    // Hides its own node while running: the code up to the next co_await still runs, so "hidden"
    // is written, and "woke" would show that the routine had survived.
    Routine HideSelf() {
        GetNode().SetActive(false);
        diary.emplace_back("hidden");
        co_await NextFrame();
        diary.emplace_back("woke");
    }

    TaskOf<int> Answer(bool fail) {
        // Waiting first lets the caller begin to await before the result or the exception arrives.
        co_await NextFrame();
        if (fail) throw std::runtime_error("no answer");
        co_return 42;
    }

    Task Ask(bool fail) {
        try {
            diary.push_back(std::to_string(co_await Answer(fail)));
        } catch (const std::exception& error) {
            diary.emplace_back(error.what());
        }
    }

    Diary& diary;
    Diary tidied;
};

struct Coroutines : EngineTest {
    Diary diary;

    Sleeper& NewSleeper() { return Node::Create("sleeper").Add<Sleeper>(diary); }
};

TEST_F(Coroutines, WaitsLastAFrameAtLeastAndEndInTheOrderTheyBegan) {
    Sleeper& sleeper = NewSleeper();
    sleeper.Sleep<Task>("until", Until([] { return true; }));
    sleeper.Sleep<Routine>("zero", Delay(0));
    sleeper.Sleep<Task>("second", Delay(1));
    EXPECT_THAT(diary, IsEmpty());
    // A second is 60 frames, so 59 fall just short of the longest delay and the next one completes
    // it.
    Step(59);
    EXPECT_THAT(diary, ElementsAre("until", "zero"));
    Step();
    EXPECT_EQ(diary.back(), "second");
}

TEST_F(Coroutines, OnlyRealDelaysPassWhileGameTimeIsHeld) {
    Sleeper& sleeper = NewSleeper();
    PerRun<Clock>().Hold();
    sleeper.Sleep<Task>("game", Delay(0.1f));
    sleeper.Sleep<Task>("real", RealDelay(0.1f));
    // Ten times either delay, so "game" is missing because the clock is held and not for want of
    // time.
    Run(1);
    EXPECT_THAT(diary, ElementsAre("real"));
}

TEST_F(Coroutines, HidingEndsRoutinesButNotTasks) {
    Sleeper& sleeper = NewSleeper();
    sleeper.Sleep<Routine>("routine", NextFrame());
    sleeper.Sleep<Task>("task", NextFrame());
    sleeper.HideSelf();
    // HideSelf ended as well, but it has no guard that would write here.
    EXPECT_THAT(sleeper.tidied, ElementsAre("routine"));
    EXPECT_FALSE(sleeper.Sleep<Routine>("never begun", NextFrame()).IsRunning());
    Step(2);
    EXPECT_THAT(diary, ElementsAre("hidden", "task"));
}

TEST_F(Coroutines, CancellingAWaitOrDestroyingItsOwnerAbandonsThoseAwaitingIt) {
    Sleeper& watcher = NewSleeper();
    Sleeper& doomed = NewSleeper();
    const CancelSource source;
    // Both outer tasks belong to the watcher, which lives on, so they end only because what they
    // awaited is gone.
    const Task first = watcher.After(watcher.Sleep<Task>("cancelled", Delay(1, source.Token())), "after cancelled");
    const Task second = watcher.After(doomed.Sleep<Task>("doomed", Delay(1)), "after doomed");
    source.Cancel();
    doomed.GetNode().Destroy();
    Run(2);
    EXPECT_THAT(diary, IsEmpty());
    EXPECT_THAT(watcher.tidied, ElementsAre("cancelled"));
    EXPECT_FALSE(first.IsRunning() || second.IsRunning());
}

TEST_F(Coroutines, StoppingATaskStopsWhatItAwaitsAndARoutineTheRoutineItAwaits) {
    Sleeper& sleeper = NewSleeper();
    // The four pairings of outer and inner kind. Stopping the outer one reaches the inner one
    // except where a Routine awaits a Task, which goes on and writes its name in the next frame.
    sleeper.After(sleeper.Sleep<Routine>("routine in a routine", NextFrame()), "outer routine").Stop();
    sleeper.After(sleeper.Sleep<Task>("task in a task", NextFrame()), "outer task").Stop();
    sleeper.After<Task>(sleeper.Sleep<Routine>("routine in a task", NextFrame()), "outer task").Stop();
    sleeper.After<Routine>(sleeper.Sleep<Task>("task in a routine", NextFrame()), "outer routine").Stop();
    const Task inner = sleeper.Sleep<Task>("task in a task in a task", Delay(1));
    const Task middle = sleeper.After(inner, "middle task");
    // The stop passes down the whole chain, from the outer task through the middle one to the
    // innermost.
    sleeper.After(middle, "outer task").Stop();
    EXPECT_FALSE(inner.IsRunning() || middle.IsRunning());
    EXPECT_THAT(sleeper.tidied,
                ElementsAre("routine in a routine", "task in a task", "routine in a task", "task in a task in a task"));
    Step();
    EXPECT_THAT(diary, ElementsAre("task in a routine"));
}

TEST_F(Coroutines, WhatAStoppedTaskAwaitedGoesOnForAnotherThatAwaitsItToo) {
    Sleeper& sleeper = NewSleeper();
    const Task shared = sleeper.Sleep<Task>("shared", NextFrame());
    const Task stopped = sleeper.After(shared, "stopped");
    // The returned handle is dropped, yet the task runs on and writes "kept".
    sleeper.After(shared, "kept");
    stopped.Stop();
    Step();
    EXPECT_THAT(diary, ElementsAre("shared", "kept"));
}

TEST_F(Coroutines, ResultsAndExceptionsReachTheAwaiterOrElseTheLog) {
    Sleeper& sleeper = NewSleeper();
    sleeper.Ask(false);
    sleeper.Ask(true);
    Step();
    EXPECT_THAT(diary, ElementsAre("42", "no answer"));
    // Ask caught the exception, so it does not count as an error to log.
    EXPECT_THAT(TakeErrors(), IsEmpty());

    // Nobody awaits these two, so their exceptions go to the log. The second comes from the wait's
    // condition, not from the coroutine's body.
    sleeper.Answer(true);
    sleeper.Sleep<Task>("tested", Until([]() -> bool { throw std::runtime_error("bad condition"); }));
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre("no answer", "bad condition"));
}

} // namespace
