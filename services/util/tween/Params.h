#pragma once

#include <functional>

#include "services/util/math/AnimationCurve.h"

namespace Tamberlo::TweenUtil {

/// The fixed clocks move in whole physics steps.
enum class TimeType { Scale, Unscale, FixedScale, FixedUnscale, Real };

/// A handle to an animation.
class Token {
public:
    Token() = default;
    Token(int value, TimeType typeTime, double secBegin) : value(value), typeTime(typeTime), secBegin(secBegin) {}

    /// The id of its job.
    int Value() const { return value; }
    TimeType TypeTime() const { return typeTime; }
    double SecBegin() const { return secBegin; }

    /// Whether it is still running.
    bool IsValid() const;
    /// Leaves the value where it is and calls no callback. False when it was not running.
    bool Stop() const;

private:
    int value = 0;
    TimeType typeTime = TimeType::Scale;
    double secBegin = 0;
};

/// The timing of an animation.
struct Params {
    using Timer = double (*)();

    /// The short form, `{isYoyo, secDuration}`: linear, in game time, beginning now.
    Params(bool isYoyo, double secDuration);
    /// Begins now.
    explicit Params(TimeType timeType);
    Params(TimeType timeType, double secBegin) : timeType(timeType), secBegin(secBegin) {}
    /// Begins `secOffset` from now on the token's clock.
    explicit Params(const Token& token, double secOffset = 0);

    /// There and back within one duration.
    bool isYoyo = false;
    TimeType timeType = TimeType::Scale;
    /// When the ratio is 0. Before then it is negative.
    double secBegin = 0;
    double secDuration = 0;
    /// The easing; none is linear.
    std::function<float(float)> timeModular;

    Timer GetTimer() const;
    Params SetBeginNow();
    /// Eases by the curve, and lasts a second for each of its keys.
    Params SetCurve(AnimationCurve curve);
};

} // namespace Tamberlo::TweenUtil
