#pragma once

#include <functional>

#include "engine/async/Wait.h"

namespace Tamberlo {

/// A wait that starts counting when it is awaited and, unlike the engine's, costs no frame if it is over by then.
struct [[nodiscard]] WaitRoutine : engine::Wait {
    explicit WaitRoutine(std::function<bool()> isOver) { condition = std::move(isOver); }

    bool await_ready() const { return condition(); }
};

/// Waits on game time, on unscaled time or on real time.
namespace RoutineUtil {

/// An empty one holds nothing up.
using Predicate = std::function<bool()>;

/// Resume after this frame's layout, and in the next fixed step.
engine::CompletionWait WaitForEndOfFrame();
engine::CompletionWait WaitForPhysicsStep();

WaitRoutine WaitUntil(Predicate predicate);
WaitRoutine WaitWhile(Predicate predicate);

/// The wait ends when either (`isOr`) or both of the time and the predicate say so. The predicate says so by being
/// true (`isUntil`) or false, and is asked only while its answer matters.
WaitRoutine WaitForSeconds_PredicateJob(double sec, Predicate predicate, bool isOr, bool isUntil);
WaitRoutine WaitForUnscaled_PredicateJob(double sec, Predicate predicate, bool isOr, bool isUntil);
WaitRoutine WaitForRealtime_PredicateJob(double sec, Predicate predicate, bool isOr, bool isUntil);

WaitRoutine WaitForSeconds(double sec);
WaitRoutine WaitForSecondsOrUntil(double sec, Predicate predicate);
WaitRoutine WaitForSecondsAndUntil(double sec, Predicate predicate);
WaitRoutine WaitForSecondsOrWhile(double sec, Predicate predicate);
WaitRoutine WaitForSecondsAndWhile(double sec, Predicate predicate);

WaitRoutine WaitForSecondsUnscaled(double sec);
WaitRoutine WaitForSecondsUnscaledOrUntil(double sec, Predicate predicate);
WaitRoutine WaitForSecondsUnscaledAndUntil(double sec, Predicate predicate);
WaitRoutine WaitForSecondsUnscaledOrWhile(double sec, Predicate predicate);
WaitRoutine WaitForSecondsUnscaledAndWhile(double sec, Predicate predicate);

WaitRoutine WaitForSecondsRealtime(double sec);
WaitRoutine WaitForSecondsRealtimeOrUntil(double sec, Predicate predicate);
WaitRoutine WaitForSecondsRealtimeAndUntil(double sec, Predicate predicate);
WaitRoutine WaitForSecondsRealtimeOrWhile(double sec, Predicate predicate);
WaitRoutine WaitForSecondsRealtimeAndWhile(double sec, Predicate predicate);

} // namespace RoutineUtil
} // namespace Tamberlo
