#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/Math.h"

namespace engine {

/// A small seeded generator that gives the same numbers everywhere. Decoration (scenery, particles) keeps one of its
/// own, so that it never disturbs the game's.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state(seed) {}

    std::uint64_t Next();
    /// From 0 to 1.
    float Value();
    float Range(float min, float max);
    /// From `min` up to but not including `end`; `min` when the range is empty.
    int Range(int min, int end);
    /// An index into a container of that size.
    std::size_t Index(std::size_t size);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

    /// One element; raises an exception when there is none.
    template <class Container>
    auto& Pick(Container& items) {
        return items.at(Index(std::size(items)));
    }

private:
    std::uint64_t state;
};

/// The game's generator, seeded by the Runtime.
Random& Dice();

} // namespace engine
