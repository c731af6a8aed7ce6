/*
 * Computes all the easing curves from one "in" curve per family. EaseFormula splits the enumerator
 * into family and variant, then mirrors what EaseIn returns; only the bounce is written as an
 * "out" curve and turned round.
 */
#include "engine/tween/EaseFormula.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {
namespace {

// Four parabolas of equal steepness, each with its lowest point at middle / kSpan and height
// floor. Neighbours meet at 1: at t = 2 / 2.75 the second gives 0.25 + 0.75 and the third 0.0625 +
// 0.9375.
float OutBounce(float t) {
    constexpr float kSteepness = 7.5625f;
    constexpr float kSpan = 2.75f;
    const auto hop = [t](float middle, float floor) {
        return kSteepness * (t - middle / kSpan) * (t - middle / kSpan) + floor;
    };
    if (t < 1 / kSpan) return hop(0, 0);
    if (t < 2 / kSpan) return hop(1.5f, 0.75f);
    return t < 2.5f / kSpan ? hop(2.25f, 0.9375f) : hop(2.625f, 0.984375f);
}

/// The "in" curve of a family; the "out" and "in-out" curves are its mirror images.
float EaseIn(Ease family, float t, bool bothEnds) {
    switch (family) {
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InElastic: {
            const float period = bothEnds ? 0.45f : 0.3f;
            // The quarter period puts the sine at -1 when t is 1, so the swing ends on its peak,
            // at exactly 1.
            return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * kPi / period);
        }
        case Ease::InBack: {
            const float overshoot = 1.70158f * (bothEnds ? 1.525f : 1);
            // Negative until t reaches overshoot / (overshoot + 1), which is the pull backwards:
            // about -0.088 at t = 0.5.
            return t * t * ((overshoot + 1) * t - overshoot);
        }
        default: return 1 - OutBounce(1 - t);
    }
}

} // namespace

float EaseFormula(Ease ease, float t) {
    // Linear is 0 and belongs to no family, so it must leave before the arithmetic below.
    if (ease == Ease::Linear) return t;

    // The enumeration lists each family as in, out, in-out.
    const int variant = (static_cast<int>(ease) - 1) % 3;
    // OutCubic is 8: the variant is 7 % 3 = 1, and the family 8 - 1 = 7, InCubic.
    const auto family = static_cast<Ease>(static_cast<int>(ease) - variant);
    if (variant == 0) return EaseIn(family, t, false);
    if (variant == 1) return 1 - EaseIn(family, 1 - t, false);
    // Each half is the curve at double speed and half height. InOutQuad at 0.75 takes 0.5 squared,
    // halves it to 0.125 and gives 0.875.
    return t < 0.5f ? EaseIn(family, 2 * t, true) / 2 : 1 - EaseIn(family, 2 - 2 * t, true) / 2;
}

} // namespace engine
