/*
 * Turns a list of keys into a function of time that finds the two keys around a moment and eases
 * between their values.
 */
#include "engine/animation/Clip.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Curve Keyed(std::vector<Key> keys) {
    if (keys.empty()) throw std::invalid_argument("A curve needs a key");
    return [keys = std::move(keys)](float seconds) {
        const auto next = std::ranges::upper_bound(keys, seconds, {}, &Key::time);
        if (next == keys.begin()) return next->value;
        const Key& last = next[-1];
        if (next == keys.end()) return last.value;
        // `next` is strictly later than `seconds` and `last` is not, so the divisor is above zero
        // even when two keys share a time.
        return Lerp(last.value, next->value, Evaluate(next->ease, (seconds - last.time) / (next->time - last.time)));
    };
}

} // namespace engine
