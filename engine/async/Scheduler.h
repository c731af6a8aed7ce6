#pragma once

#include <cstdint>
#include <vector>

#include "engine/async/Wait.h"

namespace engine {

/// Resumes waiting coroutines, once a frame.
class Scheduler {
public:
    void Add(std::shared_ptr<Fiber> fiber, Wait& wait);
    void Step();
    void AbandonAll();

    /// A failed coroutine's exception is logged at the end of the frame, unless somebody has awaited it by then.
    void NoteFailure(std::shared_ptr<Completion> failed) { failures.push_back(std::move(failed)); }
    void LogUnseenFailures();

private:
    struct Sleeper {
        std::shared_ptr<Fiber> fiber;
        std::int64_t firstFrame;
        /// A copy, because the condition may stop the coroutine whose frame holds the original.
        Wait wait;
        std::exception_ptr* failure;
    };

    static bool ConditionHolds(Sleeper& sleeper);

    std::vector<Sleeper> sleepers;
    std::vector<Sleeper> newcomers;
    std::vector<std::shared_ptr<Completion>> failures;
};

} // namespace engine
