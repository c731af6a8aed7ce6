/*
 * Builds two kinds of wait for coroutines. The end-of-frame and physics waits share completions
 * held by a FrameMarks component, which finishes each at its point of the frame and puts a new one
 * in place. The timed and predicate waits all come down to Timed, with one of three clocks and two
 * flags that say how time and predicate combine. Such a wait holds its own deadline, set the first
 * time its condition is asked.
 */
#include "services/util/waits/RoutineUtil.h"

#include <optional>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace Tamberlo::RoutineUtil {
namespace {

/// Releases the coroutines that wait for a point of the frame.
class FrameMarks : public Component {
public:
    std::shared_ptr<Completion> endOfFrame = std::make_shared<Completion>();
    std::shared_ptr<Completion> physicsStep = std::make_shared<Completion>();

    static FrameMarks& Instance() {
        Ref<FrameMarks>& marks = PerRun<Ref<FrameMarks>>();
        // Created on first use, and again if the component is gone.
        if (!marks) marks = CurrentScene().PersistentRoot().AddChild("[RoutineUtil]").Add<FrameMarks>();
        return marks;
    }

private:
    void OnCreate() override {
        Runtime::Current().onDraw.Subscribe(*this, [this] { Pass(endOfFrame); });
    }
    void OnFixedUpdate() override { Pass(physicsStep); }

    static void Pass(std::shared_ptr<Completion>& mark) {
        // The fresh mark goes in before the old one finishes, so a coroutine that resumes at once
        // and waits again gets the next pass, not the one under way.
        std::exchange(mark, std::make_shared<Completion>())->Finish();
    }
};

WaitRoutine Timed(double (*now)(), double sec, Predicate predicate, bool isOr, bool isUntil) {
    return WaitRoutine([=, predicate = std::move(predicate), secDone = std::optional<double>()]() mutable {
        // Fixed on the first call only: with sec 2 and the clock at 10, the deadline stays 12
        // however often the condition is asked.
        if (!secDone) secDone = now() + sec;
        const bool timeIsUp = now() >= *secDone;
        // Without a predicate the time alone decides, and isOr and isUntil have no effect.
        if (!predicate) return timeIsUp;
        // Short-circuiting leaves the predicate unasked before the deadline when both are needed,
        // and after it when either will do.
        return isOr ? timeIsUp || predicate() == isUntil : timeIsUp && predicate() == isUntil;
    });
}

} // namespace

CompletionWait WaitForEndOfFrame() { return {FrameMarks::Instance().endOfFrame}; }

CompletionWait WaitForPhysicsStep() { return {FrameMarks::Instance().physicsStep}; }

// Zero seconds are over at once, so needing both leaves the decision to the predicate; needing
// either would end the wait immediately.
WaitRoutine WaitUntil(Predicate predicate) { return WaitForSecondsAndUntil(0, std::move(predicate)); }

WaitRoutine WaitWhile(Predicate predicate) { return WaitForSecondsAndWhile(0, std::move(predicate)); }

WaitRoutine WaitForSeconds_PredicateJob(double sec, Predicate predicate, bool isOr, bool isUntil) {
    return Timed(GameTime, sec, std::move(predicate), isOr, isUntil);
}

WaitRoutine WaitForUnscaled_PredicateJob(double sec, Predicate predicate, bool isOr, bool isUntil) {
    return Timed(UnscaledTime, sec, std::move(predicate), isOr, isUntil);
}

WaitRoutine WaitForRealtime_PredicateJob(double sec, Predicate predicate, bool isOr, bool isUntil) {
    return Timed(RealTime, sec, std::move(predicate), isOr, isUntil);
}

WaitRoutine WaitForSeconds(double sec) { return WaitForSeconds_PredicateJob(sec, {}, true, true); }

WaitRoutine WaitForSecondsOrUntil(double sec, Predicate predicate) {
    return WaitForSeconds_PredicateJob(sec, std::move(predicate), true, true);
}

WaitRoutine WaitForSecondsAndUntil(double sec, Predicate predicate) {
    return WaitForSeconds_PredicateJob(sec, std::move(predicate), false, true);
}

// Ends at the deadline or as soon as the predicate is found false, whichever comes first.
WaitRoutine WaitForSecondsOrWhile(double sec, Predicate predicate) {
    return WaitForSeconds_PredicateJob(sec, std::move(predicate), true, false);
}

WaitRoutine WaitForSecondsAndWhile(double sec, Predicate predicate) {
    return WaitForSeconds_PredicateJob(sec, std::move(predicate), false, false);
}

WaitRoutine WaitForSecondsUnscaled(double sec) { return WaitForUnscaled_PredicateJob(sec, {}, true, true); }

WaitRoutine WaitForSecondsUnscaledOrUntil(double sec, Predicate predicate) {
    return WaitForUnscaled_PredicateJob(sec, std::move(predicate), true, true);
}

WaitRoutine WaitForSecondsUnscaledAndUntil(double sec, Predicate predicate) {
    return WaitForUnscaled_PredicateJob(sec, std::move(predicate), false, true);
}

WaitRoutine WaitForSecondsUnscaledOrWhile(double sec, Predicate predicate) {
    return WaitForUnscaled_PredicateJob(sec, std::move(predicate), true, false);
}

WaitRoutine WaitForSecondsUnscaledAndWhile(double sec, Predicate predicate) {
    return WaitForUnscaled_PredicateJob(sec, std::move(predicate), false, false);
}

// The flags are idle here, since the empty predicate leaves only the time.
WaitRoutine WaitForSecondsRealtime(double sec) { return WaitForRealtime_PredicateJob(sec, {}, true, true); }

WaitRoutine WaitForSecondsRealtimeOrUntil(double sec, Predicate predicate) {
    return WaitForRealtime_PredicateJob(sec, std::move(predicate), true, true);
}

WaitRoutine WaitForSecondsRealtimeAndUntil(double sec, Predicate predicate) {
    return WaitForRealtime_PredicateJob(sec, std::move(predicate), false, true);
}

WaitRoutine WaitForSecondsRealtimeOrWhile(double sec, Predicate predicate) {
    return WaitForRealtime_PredicateJob(sec, std::move(predicate), true, false);
}

// Lasts beyond the deadline for as long as the predicate stays true.
WaitRoutine WaitForSecondsRealtimeAndWhile(double sec, Predicate predicate) {
    return WaitForRealtime_PredicateJob(sec, std::move(predicate), false, false);
}

} // namespace Tamberlo::RoutineUtil
