#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

/// An oriented box, a sphere or a capsule in world space: a box rounded by a radius, with a zero size for a sphere, a
/// length alone for a capsule, and no radius for a sharp box.
struct Shape {
    Vec3 center;
    Vec3 halfSize; ///< Zero for a sphere.
    Quat rotation = kNoRotation;
    float radius = 0; ///< Zero for a box.

    bool IsSphere() const { return radius > 0 && halfSize == Vec3{0}; }
    /// Shrunk to a point.
    bool IsEmpty() const { return radius <= 0 && halfSize == kZero; }
    Bounds GetBounds() const;
    bool Overlaps(const Shape& other) const;
    /// How far along the ray, whose direction is a unit vector, the shape begins. A ray from inside misses.
    std::optional<float> Intersect(const Ray& ray) const;
};

} // namespace engine
