/*
 * Builds the waits and hands the waiting coroutine to the scheduler. Each factory sets only the
 * limits it needs; the others keep defaults that hold nothing back.
 */
#include "engine/async/Wait.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Clock.h"
#include "engine/core/PerRun.h"

namespace engine {
namespace {

/// Sixty frames of a sixtieth must count as a second, whichever way the floats round.
constexpr double kSlackSeconds = 1e-5;

} // namespace

void Wait::Begin(std::shared_ptr<Fiber> fiber) {
    if (token.IsCancelled()) fiber->Stop();
    // A false result means that the frame, and this wait inside it, are already destroyed, so the
    // scheduler must not get them.
    if (fiber->Suspend()) PerRun<Scheduler>().Add(std::move(fiber), *this);
}

void Wait::await_resume() const {
    if (failure) std::rethrow_exception(failure);
}

Wait NextFrame(CancelToken token) { return {.token = std::move(token)}; }

Wait Delay(float seconds, CancelToken token) {
    // At game time 5, a delay of 1 ends from 5.99999 on. A delay of 0 is already due, yet the
    // scheduler still holds it until the next frame.
    return {.gameTime = GameTime() + seconds - kSlackSeconds, .token = std::move(token)};
}

Wait DelayMs(int milliseconds, CancelToken token) {
    return Delay(static_cast<float>(milliseconds) / 1000, std::move(token));
}

Wait RealDelay(float seconds, CancelToken token) {
    return {.realTime = RealTime() + seconds - kSlackSeconds, .token = std::move(token)};
}

Wait Until(std::function<bool()> condition, CancelToken token) {
    return {.condition = std::move(condition), .token = std::move(token)};
}

} // namespace engine
