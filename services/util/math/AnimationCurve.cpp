#include "services/util/math/AnimationCurve.h"

#include <algorithm>

namespace Tamberlo {

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Keyframe& from = next[-1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float bend = t * (1 - t) * span * ((1 - t) * from.outTangent - t * next->inTangent);
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) + bend;
}

} // namespace Tamberlo
