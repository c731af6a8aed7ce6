/*
 * Draws numbers, indices and points from one 64-bit state. Each draw goes through Next, so the
 * seed and the order of calls fix the whole sequence, and an added call shifts what follows it.
 */
#include "engine/core/Random.h"

#include "engine/core/PerRun.h"

namespace engine {

// SplitMix64.
std::uint64_t Random::Next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15ULL;
    bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBULL;
    return bits ^ (bits >> 31U);
}

// The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and never 1.
float Random::Value() { return static_cast<float>(Next() >> 40U) / static_cast<float>(1U << 24U); }

float Random::Range(float min, float max) { return Lerp(min, max, Value()); }

int Random::Range(int min, int end) {
    if (end <= min) return min;
    // Widened first, as the span may not fit an int: -2000000000 to 2000000000 is 4000000000.
    const auto span = static_cast<std::uint64_t>(std::int64_t{end} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

std::size_t Random::Index(std::size_t size) { return size == 0 ? 0 : Next() % size; }

Vec2 Random::InsideUnitCircle() {
    for (;;) {
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Random& Dice() { return PerRun<Random>(); }

} // namespace engine
