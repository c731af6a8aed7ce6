/*
 * Evaluates a keyed curve. Evaluate finds the two keys around a time, turns their tangents and
 * weights into the inner control points of a cubic, and asks ParameterAt where on that cubic the
 * time falls.
 */
#include "services/util/math/AnimationCurve.h"

#include <algorithm>

namespace Tamberlo {
namespace {

using WeightedMode = AnimationCurve::WeightedMode;

// With both weights at a third, time runs evenly along the cubic, so no search is needed.
constexpr float kPlainWeight = 1.0f / 3;

// A Bezier cubic with its terms grouped; at t = 0.5 the four points count 1/8, 3/8, 3/8 and 1/8.
float Cubic(float start, float leaving, float arriving, float end, float t) {
    const float rest = 1 - t;
    return rest * rest * (rest * start + 3 * t * leaving) + t * t * (3 * rest * arriving + t * end);
}

float WeightOf(const AnimationCurve::Keyframe& key, WeightedMode side) {
    if (key.weightedMode != side && key.weightedMode != WeightedMode::Both) return kPlainWeight;
    return side == WeightedMode::In ? key.inWeight : key.outWeight;
}

/// How far along its cubic a segment is once that fraction of its time has passed.
float ParameterAt(float fraction, float outWeight, float inWeight) {
    if (outWeight == kPlainWeight && inWeight == kPlainWeight) return fraction;
    constexpr float kPrecision = 1e-7f;
    float t = 0;
    // Halving search: t grows by 1/2, 1/4 and so on wherever that does not pass the fraction. It
    // relies on time rising along the cubic, as it does for weights from 0 to 1.
    for (float stride = 0.5f; stride > kPrecision; stride /= 2) {
        if (Cubic(0, outWeight, 1 - inWeight, 1, t + stride) <= fraction) t += stride;
    }
    return t;
}

} // namespace

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The first key later than the time. The key before it is therefore not later than the time,
    // and span is above 0 even when keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Keyframe& from = next[-1];
    const float span = next->time - from.time;
    const float outWeight = WeightOf(from, WeightedMode::Out);
    const float inWeight = WeightOf(*next, WeightedMode::In);
    return Cubic(from.value, from.value + from.outTangent * outWeight * span,
                 next->value - next->inTangent * inWeight * span, next->value,
                 ParameterAt((time - from.time) / span, outWeight, inWeight));
}

} // namespace Tamberlo
