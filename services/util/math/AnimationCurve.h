#pragma once

#include <vector>

namespace Tamberlo {

/// A number over time: a cubic through each pair of keys, level before the first and after the last.
struct AnimationCurve {
    /// Which of a key's tangents reach as far as their weight says. The others reach a third of the way.
    enum class WeightedMode { None, In, Out, Both };

    struct Keyframe {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
        WeightedMode weightedMode = WeightedMode::None;
        /// Fractions of the time to the neighbouring key.
        float inWeight = 0;
        float outWeight = 0;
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
