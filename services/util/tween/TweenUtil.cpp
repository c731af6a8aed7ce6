/*
 * Turns a request to move, turn, scale or otherwise animate a target into a job that the update
 * service steps. An overload without a start reads the present value and calls the one with both
 * ends, which builds the job with MakeJob and hands it to TweenManual or LoopManual. Both meet in
 * Start, which registers a Stepper and returns a Token. From then on the Stepper turns clock time
 * into progress and writes it through the job. Missing nodes raise an exception before anything is
 * registered.
 */
#include "services/util/tween/TweenUtil.h"

#include <cmath>
#include <utility>

using namespace engine;

namespace Tamberlo::TweenUtil {
namespace {

using detail::MakeJob;
using detail::To;

/// One animation, as a job of the update service.
struct Stepper {
    bool isLoop;
    std::shared_ptr<ITweenJob> job;
    Params args;
    bool isFirstStep = true;

    bool operator()() {
        // Comes before any write, because the target can disappear between two steps.
        if (job->IsInvalid()) return false;
        // The first step takes secBegin as the present without asking the timer, so elapsed is
        // exactly 0. With secBegin 10 and secDuration 2, a later reading of 10.5 gives elapsed 0.5
        // and progress 0.25.
        const double now = std::exchange(isFirstStep, false) ? args.secBegin : args.GetTimer()();
        const double elapsed = now - args.secBegin;
        if (isLoop) {
            // An elapsed time of 2.5 over a duration of 2 gives 0.25, a quarter into the second
            // pass. The test keeps a zero length from reaching Repeat, where it would give NaN.
            Write(args.secDuration > 0 ? Repeat(elapsed, args.secDuration) : 0);
            return true;
        }
        // A tween without duration fails this test on its first step, so it goes straight to the
        // final value and the division below does not see zero.
        if (now < args.secBegin + args.secDuration) {
            Write(elapsed / args.secDuration);
            return true;
        }
        // The final value comes from SetStart or SetEnd and not from Set, so it does not depend on
        // what timeModular returns near 1. A yoyo finishes at the start because its progress has
        // folded back to 0.
        if (args.isYoyo) {
            job->SetStart();
        } else {
            job->SetEnd();
        }
        return false;
    }

    void Write(double progress) const {
        // Progress stays in double until here, since small steps between large clock readings
        // would be lost in float.
        const auto ratio = static_cast<float>(progress);
        // Folding comes before easing, so the way back retraces the same curve: progress 0.25 and
        // 0.75 both reach timeModular as 0.5.
        job->Set(args.timeModular(args.isYoyo ? Yoyo(ratio) : ratio));
    }
};

Token Start(bool isLoop, std::shared_ptr<ITweenJob> job, Params args, Callback doneCallback) {
    if (!job) throw std::invalid_argument(Except_JobNull);
    if (!args.timeModular) args.timeModular = Linear;
    // args is copied and not moved into the Stepper, because the Token below still reads it.
    const int key = UpdateService::AddJob(Stepper{isLoop, std::move(job), args}, std::move(doneCallback));
    return {key, args.timeType, args.secBegin};
}

/// The position of `from`. When both nodes are missing, it is `to` that is reported.
Vec3 PositionFor(NodeRef to, NodeRef from) {
    if (!to || !from) throw std::invalid_argument(to ? Except_FromNull : Except_ToNull);
    return from->Position();
}

} // namespace

float Linear(float t) { return t; }

float Yoyo(float t) { return 1 - std::abs(2 * t - 1); }

// The length must not be 0, which Stepper checks before it calls. A t of 7 with a length of 2
// gives 0.5.
double Repeat(double t, double length) { return std::fmod(t, length) / length; }

Token TweenManual(std::shared_ptr<ITweenJob> job, const Params& args, Callback doneCallback) {
    return Start(false, std::move(job), args, std::move(doneCallback));
}

Token LoopManual(std::shared_ptr<ITweenJob> job, const Params& args, Callback doneCallback) {
    return Start(true, std::move(job), args, std::move(doneCallback));
}

// `to` is the node that moves and `from` supplies the end. Its position is read once, so later
// movement of `from` is not followed.
Token TweenPosition(NodeRef to, NodeRef from, const Params& args, Callback doneCallback) {
    return TweenPosition(to, PositionFor(to, from), args, std::move(doneCallback));
}

Token TweenPosition(NodeRef to, Vec3 end, const Params& args, Callback doneCallback) {
    return TweenPosition(to, To(to).Position(), end, args, std::move(doneCallback));
}

Token TweenPosition(NodeRef to, Vec3 start, Vec3 end, const Params& args, Callback doneCallback) {
    return TweenManual(MakeJob<WorldPositionJob>(to, start, end), args, std::move(doneCallback));
}

Token LoopPosition(NodeRef to, NodeRef from, const Params& args) {
    return LoopPosition(to, PositionFor(to, from), args);
}

Token LoopPosition(NodeRef to, Vec3 end, const Params& args) { return LoopPosition(to, To(to).Position(), end, args); }

Token LoopPosition(NodeRef to, Vec3 start, Vec3 end, const Params& args) {
    return LoopManual(MakeJob<WorldPositionJob>(to, start, end), args);
}

Token TweenLocalPosition(NodeRef to, Vec3 end, const Params& args, Callback doneCallback) {
    return TweenLocalPosition(to, To(to).LocalPosition(), end, args, std::move(doneCallback));
}

Token TweenLocalPosition(NodeRef to, Vec3 start, Vec3 end, const Params& args, Callback doneCallback) {
    return TweenManual(MakeJob<LocalPositionJob>(to, start, end), args, std::move(doneCallback));
}

Token LoopLocalPosition(NodeRef to, Vec3 end, const Params& args) {
    return LoopLocalPosition(to, To(to).LocalPosition(), end, args);
}

Token LoopLocalPosition(NodeRef to, Vec3 start, Vec3 end, const Params& args) {
    return LoopManual(MakeJob<LocalPositionJob>(to, start, end), args);
}

Token TweenLookAt(NodeRef to, NodeRef from, const Params& args, Callback doneCallback) {
    return TweenLookAt(to, PositionFor(to, from), args, std::move(doneCallback));
}

// The direction is taken once, from the present position to the point: a node at (1, 0, 0) and a
// point at (1, 0, 5) give (0, 0, 5). The aim is not corrected if either moves later.
Token TweenLookAt(NodeRef to, Vec3 from, const Params& args, Callback doneCallback) {
    return TweenRotation(to, LookRotation(from - To(to).Position()), args, std::move(doneCallback));
}

// The point is compared with LocalPosition, so it must be given in that same space and not in
// world space.
Token TweenLocalLookAt(NodeRef to, Vec3 from, const Params& args, Callback doneCallback) {
    return TweenLocalRotation(to, LookRotation(from - To(to).LocalPosition()), args, std::move(doneCallback));
}

Token LoopLookAt(NodeRef to, NodeRef from, const Params& args) { return LoopLookAt(to, PositionFor(to, from), args); }

Token LoopLookAt(NodeRef to, Vec3 from, const Params& args) {
    return LoopRotation(to, LookRotation(from - To(to).Position()), args);
}

Token LoopLocalLookAt(NodeRef to, Vec3 from, const Params& args) {
    return LoopLocalRotation(to, LookRotation(from - To(to).LocalPosition()), args);
}

// The present rotation is turned into Euler angles so that both ends are vectors. Many triples
// name one rotation, so pass the start as well where the exact angles matter.
Token TweenRotation(NodeRef to, Vec3 end, const Params& args, Callback doneCallback) {
    return TweenRotation(to, EulerAngles(To(to).Rotation()), end, args, std::move(doneCallback));
}

Token TweenRotation(NodeRef to, Vec3 start, Vec3 end, const Params& args, Callback doneCallback) {
    return TweenManual(MakeJob<WorldRotationJob>(to, start, end), args, std::move(doneCallback));
}

Token TweenRotation(NodeRef to, Quat end, const Params& args, Callback doneCallback) {
    return TweenRotation(to, To(to).Rotation(), end, args, std::move(doneCallback));
}

Token TweenRotation(NodeRef to, Quat start, Quat end, const Params& args, Callback doneCallback) {
    return TweenManual(MakeJob<WorldRotationJob>(to, start, end), args, std::move(doneCallback));
}

Token LoopRotation(NodeRef to, Vec3 end, const Params& args) {
    return LoopRotation(to, EulerAngles(To(to).Rotation()), end, args);
}

Token LoopRotation(NodeRef to, Vec3 start, Vec3 end, const Params& args) {
    return LoopManual(MakeJob<WorldRotationJob>(to, start, end), args);
}

Token LoopRotation(NodeRef to, Quat end, const Params& args) { return LoopRotation(to, To(to).Rotation(), end, args); }

Token LoopRotation(NodeRef to, Quat start, Quat end, const Params& args) {
    return LoopManual(MakeJob<WorldRotationJob>(to, start, end), args);
}

Token TweenLocalRotation(NodeRef to, Vec3 end, const Params& args, Callback doneCallback) {
    return TweenLocalRotation(to, EulerAngles(To(to).LocalRotation()), end, args, std::move(doneCallback));
}

Token TweenLocalRotation(NodeRef to, Vec3 start, Vec3 end, const Params& args, Callback doneCallback) {
    return TweenManual(MakeJob<LocalRotationJob>(to, start, end), args, std::move(doneCallback));
}

Token TweenLocalRotation(NodeRef to, Quat end, const Params& args, Callback doneCallback) {
    return TweenLocalRotation(to, To(to).LocalRotation(), end, args, std::move(doneCallback));
}

Token TweenLocalRotation(NodeRef to, Quat start, Quat end, const Params& args, Callback doneCallback) {
    return TweenManual(MakeJob<LocalRotationJob>(to, start, end), args, std::move(doneCallback));
}

Token LoopLocalRotation(NodeRef to, Vec3 end, const Params& args) {
    return LoopLocalRotation(to, EulerAngles(To(to).LocalRotation()), end, args);
}

Token LoopLocalRotation(NodeRef to, Vec3 start, Vec3 end, const Params& args) {
    return LoopManual(MakeJob<LocalRotationJob>(to, start, end), args);
}

Token LoopLocalRotation(NodeRef to, Quat end, const Params& args) {
    return LoopLocalRotation(to, To(to).LocalRotation(), end, args);
}

Token LoopLocalRotation(NodeRef to, Quat start, Quat end, const Params& args) {
    return LoopManual(MakeJob<LocalRotationJob>(to, start, end), args);
}

Token TweenScale(NodeRef to, Vec3 end, const Params& args, Callback doneCallback) {
    return TweenScale(to, To(to).LocalScale(), end, args, std::move(doneCallback));
}

Token TweenScale(NodeRef to, Vec3 start, Vec3 end, const Params& args, Callback doneCallback) {
    return TweenManual(MakeJob<ScaleJob>(to, start, end), args, std::move(doneCallback));
}

// Without isYoyo each new pass jumps back to the scale that was read at the call.
Token LoopScale(NodeRef to, Vec3 end, const Params& args) { return LoopScale(to, To(to).LocalScale(), end, args); }

Token LoopScale(NodeRef to, Vec3 start, Vec3 end, const Params& args) {
    return LoopManual(MakeJob<ScaleJob>(to, start, end), args);
}

} // namespace Tamberlo::TweenUtil
