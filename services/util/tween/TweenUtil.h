/*
 * Declares the tween functions and defines the templated ones, which callers must be able to see
 * in order to instantiate them. A colour or manual template builds its job with MakeJob and passes
 * it to the TweenManual or LoopManual that takes a ready ITweenJob. Bad arguments are caught
 * inside the starting call: To checks a reference before it is read, and MakeJob checks the
 * finished job. Both throw std::invalid_argument with one of the messages below.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

#include "services/util/jobs/UpdateService.h"
#include "services/util/tween/Params.h"
#include "services/util/tween/TweenJobs.h"

/// The service layer's own tweens: `TweenScale(node, kOne, {false, 0.3})`. A Tween runs once and a Loop for ever. Both
/// write their first value inside the call, start from the present value unless given a start, and end when their
/// target is gone, which still calls the callback. An argument that is none raises an exception.
namespace Tamberlo::TweenUtil {

using Callback = UpdateService::Callback;
using NodeRef = const engine::Ref<engine::Node>&;

inline constexpr const char* Except_JobNull = "TweenUtil : job is null";
// Also thrown by MakeJob for a job that is invalid as soon as it is built.
inline constexpr const char* Except_ToNull = "TweenUtil : to is null";
inline constexpr const char* Except_FromNull = "TweenUtil : form is null";
inline constexpr const char* Except_InterpolateNull = "TweenUtil : interpolate is null";

float Linear(float t);
/// Up to 1 at the half, and back.
float Yoyo(float t);
/// The fraction of a length by which `t` exceeds a whole number of them, with the sign of `t`.
double Repeat(double t, double length);

// The entry point for a job of one's own: its Set receives the eased ratio, and when the time runs
// out SetEnd is called, or SetStart for a yoyo. A null job throws.
Token TweenManual(std::shared_ptr<ITweenJob> job, const Params& args, Callback doneCallback = {});
/// A loop of no duration stays at its start.
Token LoopManual(std::shared_ptr<ITweenJob> job, const Params& args, Callback doneCallback = {});

// `from` is the destination, not the origin: the position it has at the call becomes the end.
Token TweenPosition(NodeRef to, NodeRef from, const Params& args, Callback doneCallback = {});
Token TweenPosition(NodeRef to, engine::Vec3 end, const Params& args, Callback doneCallback = {});
Token TweenPosition(NodeRef to, engine::Vec3 start, engine::Vec3 end, const Params& args, Callback doneCallback = {});
// Running out of time does not end a loop. Without isYoyo it jumps from the end back to the start
// after each secDuration.
Token LoopPosition(NodeRef to, NodeRef from, const Params& args);
Token LoopPosition(NodeRef to, engine::Vec3 end, const Params& args);
Token LoopPosition(NodeRef to, engine::Vec3 start, engine::Vec3 end, const Params& args);

Token TweenLocalPosition(NodeRef to, engine::Vec3 end, const Params& args, Callback doneCallback = {});
Token TweenLocalPosition(NodeRef to, engine::Vec3 start, engine::Vec3 end, const Params& args,
                         Callback doneCallback = {});
Token LoopLocalPosition(NodeRef to, engine::Vec3 end, const Params& args);
Token LoopLocalPosition(NodeRef to, engine::Vec3 start, engine::Vec3 end, const Params& args);

// Aims at where the point or node is during the call, and does not track it afterwards.
Token TweenLookAt(NodeRef to, NodeRef from, const Params& args, Callback doneCallback = {});
Token TweenLookAt(NodeRef to, engine::Vec3 from, const Params& args, Callback doneCallback = {});
// `from` is in the space of the target's LocalPosition.
Token TweenLocalLookAt(NodeRef to, engine::Vec3 from, const Params& args, Callback doneCallback = {});
Token LoopLookAt(NodeRef to, NodeRef from, const Params& args);
Token LoopLookAt(NodeRef to, engine::Vec3 from, const Params& args);
Token LoopLocalLookAt(NodeRef to, engine::Vec3 from, const Params& args);

/// Vectors are Euler angles in degrees.
Token TweenRotation(NodeRef to, engine::Vec3 end, const Params& args, Callback doneCallback = {});
Token TweenRotation(NodeRef to, engine::Vec3 start, engine::Vec3 end, const Params& args, Callback doneCallback = {});
Token TweenRotation(NodeRef to, engine::Quat end, const Params& args, Callback doneCallback = {});
Token TweenRotation(NodeRef to, engine::Quat start, engine::Quat end, const Params& args, Callback doneCallback = {});
Token LoopRotation(NodeRef to, engine::Vec3 end, const Params& args);
Token LoopRotation(NodeRef to, engine::Vec3 start, engine::Vec3 end, const Params& args);
Token LoopRotation(NodeRef to, engine::Quat end, const Params& args);
Token LoopRotation(NodeRef to, engine::Quat start, engine::Quat end, const Params& args);

Token TweenLocalRotation(NodeRef to, engine::Vec3 end, const Params& args, Callback doneCallback = {});
Token TweenLocalRotation(NodeRef to, engine::Vec3 start, engine::Vec3 end, const Params& args,
                         Callback doneCallback = {});
Token TweenLocalRotation(NodeRef to, engine::Quat end, const Params& args, Callback doneCallback = {});
Token TweenLocalRotation(NodeRef to, engine::Quat start, engine::Quat end, const Params& args,
                         Callback doneCallback = {});
Token LoopLocalRotation(NodeRef to, engine::Vec3 end, const Params& args);
Token LoopLocalRotation(NodeRef to, engine::Vec3 start, engine::Vec3 end, const Params& args);
Token LoopLocalRotation(NodeRef to, engine::Quat end, const Params& args);
Token LoopLocalRotation(NodeRef to, engine::Quat start, engine::Quat end, const Params& args);

// When no start is given, it is read from LocalScale.
Token TweenScale(NodeRef to, engine::Vec3 end, const Params& args, Callback doneCallback = {});
Token TweenScale(NodeRef to, engine::Vec3 start, engine::Vec3 end, const Params& args, Callback doneCallback = {});
Token LoopScale(NodeRef to, engine::Vec3 end, const Params& args);
Token LoopScale(NodeRef to, engine::Vec3 start, engine::Vec3 end, const Params& args);

namespace detail {

// Turns a reference into its object or throws, so that the present value is not read through a
// null reference.
template <class Target>
Target& To(const engine::Ref<Target>& to) {
    if (!to) throw std::invalid_argument(Except_ToNull);
    return *to;
}

// Builds a job and refuses it at once if it could not run, so the error reaches the caller and not
// a later step.
template <class Job, class... Args>
std::shared_ptr<Job> MakeJob(Args&&... args) {
    auto job = std::make_shared<Job>(std::forward<Args>(args)...);
    // The job is asked and not the arguments, since those may have been moved into it, as the
    // manual templates do.
    if (job->IsInvalid()) throw std::invalid_argument(Except_ToNull);
    // Decided at compile time: job types without an interpolate member skip the check and still
    // compile.
    if constexpr (requires { job->interpolate; }) {
        if (!job->interpolate) throw std::invalid_argument(Except_InterpolateNull);
    }
    return job;
}

} // namespace detail

/// The target is a mesh renderer, a sprite renderer or any graphic of the interface.
template <class Target>
Token TweenColor(const engine::Ref<Target>& to, engine::Color start, engine::Color end, const Params& args,
                 Callback doneCallback = {}) {
    return TweenManual(detail::MakeJob<ColorJob<Target>>(to, start, end), args, std::move(doneCallback));
}
// To rejects a null target before ColorOf reads the start from it.
template <class Target>
Token TweenColor(const engine::Ref<Target>& to, engine::Color end, const Params& args, Callback doneCallback = {}) {
    return TweenColor(to, detail::ColorOf(detail::To(to)), end, args, std::move(doneCallback));
}
template <class Target>
Token LoopColor(const engine::Ref<Target>& to, engine::Color start, engine::Color end, const Params& args) {
    return LoopManual(detail::MakeJob<ColorJob<Target>>(to, start, end), args);
}
template <class Target>
Token LoopColor(const engine::Ref<Target>& to, engine::Color end, const Params& args) {
    return LoopColor(to, detail::ColorOf(detail::To(to)), end, args);
}

// Without the constraint, a shared pointer to a class derived from ITweenJob would match T exactly
// and be preferred to the job overload, and the callback passed with it would be taken as the
// interpolate argument.
template <class T>
Token TweenManual(T to, const Params& args, typename ManualJob<T>::Interpolate interpolate, Callback doneCallback = {})
    requires(!std::is_convertible_v<T, std::shared_ptr<ITweenJob>>)
{
    // The new job converts to a shared pointer to ITweenJob, so the constraint rules this template
    // out and the call reaches the job overload instead of itself.
    return TweenManual(detail::MakeJob<ManualJob<T>>(std::move(to), std::move(interpolate)), args,
                       std::move(doneCallback));
}
template <class T>
Token LoopManual(T to, const Params& args, typename ManualJob<T>::Interpolate interpolate, Callback doneCallback = {})
    requires(!std::is_convertible_v<T, std::shared_ptr<ITweenJob>>)
{
    return LoopManual(detail::MakeJob<ManualJob<T>>(std::move(to), std::move(interpolate)), args,
                      std::move(doneCallback));
}

} // namespace Tamberlo::TweenUtil
