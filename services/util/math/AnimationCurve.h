#pragma once

#include <vector>

namespace Tamberlo {

/// A number over time: a cubic through each pair of keys, level before the first and after the last.
struct AnimationCurve {
    struct Keyframe {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    /// In rising order of time. A curve without keys is 0 throughout.
    std::vector<Keyframe> keys;

    /// These run from (0, 0) to (1, 1).
    static AnimationCurve Linear() { return {{{0, 0, 1, 1}, {1, 1, 1, 1}}}; }
    static AnimationCurve EaseIn() { return {{{0, 0, 0, 0}, {1, 1, 2, 2}}}; }
    static AnimationCurve EaseOut() { return {{{0, 0, 2, 2}, {1, 1, 0, 0}}}; }

    float Evaluate(float time) const;
};

} // namespace Tamberlo
