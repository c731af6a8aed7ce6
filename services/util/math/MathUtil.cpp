/*
 * Implements the wrapping, distance, curve and interpolation helpers that are not templates.
 */
#include "services/util/math/MathUtil.h"

#include <algorithm>

using engine::Vec3;

namespace Tamberlo::MathUtil {

// Rounding down makes negatives wrap upward: -1 with length 4 gives 3. The clamp catches rounding
// errors at the edges.
double Repeat(double t, double length) { return Clamp(t - std::floor(t / length) * length, 0.0, length); }

// For 5 with length 4, Repeat gives 5 of 8, and 4 - |5 - 4| is 3.
double PingPong(double t, double length) { return length - std::abs(Repeat(t, 2 * length) - length); }

float SqrDistance(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b); }

Vec3 Calc_Bezier(Vec3 start, Vec3 middle, Vec3 end, float factor) {
    return engine::Lerp(engine::Lerp(start, middle, factor), engine::Lerp(middle, end, factor), factor);
}

float Calc_Percent_Between_A_and_B(float a, float b, float factor) {
    // Scales with the bounds; the tiny floor still catches two zero bounds, which would otherwise
    // divide 0 by 0.
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
    if (std::abs(b - a) < tolerance) return factor < a ? 0 : 1;
    return engine::Clamp01((factor - a) / (b - a));
}

float Lerp_Percent_Between_A_and_B(float a, float b, float factor, float aValue, float bValue) {
    return engine::Lerp(aValue, bValue, Calc_Percent_Between_A_and_B(a, b, factor));
}

int PowInt(int value, int pow) {
    // Unsigned, because signed overflow is undefined.
    unsigned result = 1;
    for (int i = 0; i < pow; ++i) result *= static_cast<unsigned>(value);
    return static_cast<int>(result);
}

} // namespace Tamberlo::MathUtil
