/*
 * Holds suspended coroutines with their waits and, at each Step, resumes those whose frame, times
 * and condition have all come. Add puts them among the newcomers, and Step moves them to the
 * sleepers before it looks at any. A coroutine resumed during the loop can therefore wait again
 * without changing the list being walked.
 */
#include "engine/async/Scheduler.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace engine {

void Scheduler::Add(std::shared_ptr<Fiber> fiber, Wait& wait) {
    // Points into the coroutine's own frame, where await_resume looks for the exception; the moved
    // copy would not be seen there.
    std::exception_ptr* failure = &wait.failure;
    newcomers.push_back({std::move(fiber), FrameCount() + 1, std::move(wait), failure});
}

void Scheduler::Step() {
    std::ranges::move(newcomers, std::back_inserter(sleepers));
    newcomers.clear();

    const Clock& clock = PerRun<Clock>();
    for (Sleeper& sleeper : sleepers) {
        const Wait& wait = sleeper.wait;
        if (wait.token.IsCancelled()) sleeper.fiber->Stop();
        if (!sleeper.fiber->IsPending()) {
            sleeper.fiber.reset();
        } else if (clock.Frame() >= sleeper.firstFrame && clock.GameTime() >= wait.gameTime &&
                   clock.RealTime() >= wait.realTime && ConditionHolds(sleeper)) {
            std::exchange(sleeper.fiber, nullptr)->Resume();
        }
    }
    std::erase_if(sleepers, [](const Sleeper& sleeper) { return !sleeper.fiber; });
}

bool Scheduler::ConditionHolds(Sleeper& sleeper) {
    try {
        return !sleeper.wait.condition || sleeper.wait.condition();
    } catch (...) {
        // The condition may have stopped the coroutine before throwing, and then the frame that
        // `failure` points into is gone.
        if (sleeper.fiber->IsPending()) *sleeper.failure = std::current_exception();
        // Counts as met, so that the coroutine wakes and the exception is raised inside it.
        return true;
    }
}

void Scheduler::AbandonAll() {
    for (std::vector<Sleeper>* list : {&sleepers, &newcomers}) {
        for (const Sleeper& sleeper : std::exchange(*list, {})) sleeper.fiber->Stop();
    }
    LogUnseenFailures();
}

void Scheduler::LogUnseenFailures() {
    for (const auto& failed : std::exchange(failures, {})) {
        if (!failed->failureSeen) Guarded([&] { std::rethrow_exception(failed->failure); });
    }
}

} // namespace engine
