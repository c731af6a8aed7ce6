#pragma once

#include <functional>

#include "engine/async/Cancel.h"
#include "engine/async/Task.h"

// What a coroutine can wait for. Every wait lasts at least until the next frame, waits that end in one frame resume in
// the order they began, and a wait whose token is cancelled abandons its coroutine.
namespace engine {

struct [[nodiscard]] Wait {
    double gameTime = 0;
    double realTime = 0;
    std::function<bool()> condition;
    CancelToken token;

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) {
        Begin(coroutine.promise().fiber);
    }
    void await_resume() const;

    /// What the condition threw, to be raised again inside the coroutine.
    std::exception_ptr failure;

private:
    void Begin(std::shared_ptr<Fiber> fiber);
};

Wait NextFrame(CancelToken token = {});
/// Seconds of game time.
Wait Delay(float seconds, CancelToken token = {});
/// Milliseconds of game time.
Wait DelayMs(int milliseconds, CancelToken token = {});
/// Seconds that ignore the time scale.
Wait RealDelay(float seconds, CancelToken token = {});
/// The condition is first tested in the next frame. To test it at once, write `while (!done) co_await NextFrame();`.
Wait Until(std::function<bool()> condition, CancelToken token = {});

} // namespace engine
