/*
 * Evaluates easings by type, alone or as two joined at a split point, and bakes them into curves
 * as sampled keys. The ToAnimationCurve forms differ in the function they hand to Bake, which does
 * the sampling.
 */
#include "services/util/tween/EaseUtil.h"

#include <algorithm>

namespace Tamberlo::EaseUtil {
namespace {

template <class Easing>
void Bake(AnimationCurve* curve, int keyCount, WeightedMode weightedMode, Easing easing) {
    if (!curve) return;
    const int count = std::max(keyCount, 2);
    curve->keys.clear();
    for (int i = 0; i < count; ++i) {
        // A count of 4 gives the times 0, 0.25, 0.5 and 1.
        const float time = i == count - 1 ? 1 : static_cast<float>(i) / static_cast<float>(count);
        curve->keys.push_back({.time = time, .value = easing(time), .weightedMode = weightedMode});
    }
}

} // namespace

// The type serves as an index, so EaseType and Functions must keep one order. A value past the end
// throws std::out_of_range.
float Interpolate(EaseType type, float t) { return Functions.at(static_cast<std::size_t>(type))(t); }

float Interpolate(EaseType typeA, EaseType typeB, float t, float p) {
    // With p at 1 there is no second part to divide by.
    if (t < p || p == 1) return Interpolate(typeA, t / p) * p;
    // Stretches the rest of t to 0..1 and fits the result above p. With p at 0.5 and t at 0.75,
    // typeB gets 0.5, and a linear one gives 0.75.
    return Interpolate(typeB, (t - p) / (1 - p)) * (1 - p) + p;
}

void ToAnimationCurve(AnimationCurve* curve, EaseType type, int keyCount, WeightedMode weightedMode) {
    Bake(curve, keyCount, weightedMode, [=](float t) { return Interpolate(type, t); });
}

void ToAnimationCurve(AnimationCurve* curve, EaseType typeA, EaseType typeB, int keyCount, WeightedMode weightedMode) {
    Bake(curve, keyCount, weightedMode, [=](float t) { return Interpolate(typeA, typeB, t); });
}

void ToAnimationCurve(AnimationCurve* curve, EaseType typeA, EaseType typeB, float p, int keyCount,
                      WeightedMode weightedMode) {
    Bake(curve, keyCount, weightedMode, [=](float t) { return Interpolate(typeA, typeB, t, p); });
}

} // namespace Tamberlo::EaseUtil
