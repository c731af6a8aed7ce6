/*
 * Tests boxes, spheres and capsules for overlap, finds where a ray enters one and gives world
 * bounds. Overlaps chooses by kind: a sphere is measured against the other shape's box in that
 * box's own space, a capsule becomes a row of such spheres, and two sharp boxes are searched for a
 * direction that parts them. Touching counts as overlap.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine {
namespace {

using Axes = std::array<Vec3, 3>;

Axes AxesOf(Quat rotation) { return {rotation * kRight, rotation * kUp, rotation * kForward}; }

// Half the length of the box's shadow on `direction`. It grows with the length of `direction`,
// which need not be a unit vector.
float Reach(const Axes& axes, Vec3 halfSize, Vec3 direction) {
    return glm::dot(halfSize, glm::abs(Vec3{glm::dot(axes[0], direction), glm::dot(axes[1], direction),
                                            glm::dot(axes[2], direction)}));
}

bool BoxesOverlap(const Shape& a, const Shape& b) {
    const Axes axesOfA = AxesOf(a.rotation);
    const Axes axesOfB = AxesOf(b.rotation);
    const auto separates = [&](Vec3 direction) {
        // Parallel edges cross to almost nothing, where only rounding would decide, so such a
        // direction is passed over.
        return glm::dot(direction, direction) > 1e-6f &&
               std::abs(glm::dot(b.center - a.center, direction)) >
                   Reach(axesOfA, a.halfSize, direction) + Reach(axesOfB, b.halfSize, direction);
    };
    if (std::ranges::any_of(axesOfA, separates) || std::ranges::any_of(axesOfB, separates)) return false;
    // Boxes may be apart edge to edge though no face direction shows it, so the nine crossings of
    // their edges are tried too.
    return std::ranges::none_of(axesOfA, [&](Vec3 edgeOfA) {
        return std::ranges::any_of(axesOfB, [&](Vec3 edgeOfB) { return separates(glm::cross(edgeOfA, edgeOfB)); });
    });
}

bool SphereOverlaps(const Shape& sphere, const Shape& other) {
    const Vec3 local = glm::conjugate(other.rotation) * (sphere.center - other.center);
    // The clamp finds the nearest point of the unrounded box; for a sphere that is its centre.
    return glm::distance(local, glm::clamp(local, -other.halfSize, other.halfSize)) <= sphere.radius + other.radius;
}

/// A capsule as balls along its length, close enough together that what lies between them is missed by a hair only.
bool CapsuleOverlaps(const Shape& capsule, const Shape& other) {
    const Vec3 axis = capsule.rotation * kForward;
    const float half = capsule.halfSize.z;
    // Balls lie at most a quarter of the radius apart: a half length of 1 and a radius of 0.5 make
    // 2 / 0.125 = 16 gaps, so 17 balls.
    const int balls = 1 + static_cast<int>(std::ceil(2 * half / (capsule.radius / 4)));
    for (int i = 0; i < balls; ++i) {
        const float along = -half + 2 * half * static_cast<float>(i) / static_cast<float>(balls - 1);
        if (SphereOverlaps({.center = capsule.center + axis * along, .radius = capsule.radius}, other)) return true;
    }
    return false;
}

} // namespace

Bounds Shape::GetBounds() const {
    const Axes axes = AxesOf(rotation);
    const Vec3 reach =
        glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z + radius;
    return {center - reach, center + reach};
}

bool Shape::Overlaps(const Shape& other) const {
    // Spheres must go first: they have a radius too, and with no length CapsuleOverlaps would make
    // one ball and divide zero by zero.
    if (IsSphere()) return SphereOverlaps(*this, other);
    if (other.IsSphere()) return SphereOverlaps(other, *this);
    if (radius > 0) return CapsuleOverlaps(*this, other);
    return other.radius > 0 ? CapsuleOverlaps(other, *this) : BoxesOverlap(*this, other);
}

std::optional<float> Shape::Intersect(const Ray& ray) const {
    const Vec3 origin = glm::conjugate(rotation) * (ray.origin - center);
    const Vec3 direction = glm::conjugate(rotation) * ray.direction;
    // Left like this when the ray misses a sphere, which the last line turns into none.
    float enter = std::numeric_limits<float>::lowest();
    if (IsSphere()) {
        // From 5 units away, straight at a radius of 1: nearest is 5, the half chord squared 1 -
        // 25 + 25 = 1, and the ray enters at 4.
        const float nearest = -glm::dot(origin, direction);
        const float halfChordSquared = radius * radius - glm::dot(origin, origin) + nearest * nearest;
        if (halfChordSquared >= 0) enter = nearest - std::sqrt(halfChordSquared);
    } else {
        // A capsule is hit as the box round it.
        const Vec3 reach = halfSize + Vec3{radius};
        float leave = std::numeric_limits<float>::max();
        for (int axis = 0; axis < 3; ++axis) {
            if (std::abs(direction[axis]) < 1e-8f) {
                if (std::abs(origin[axis]) > reach[axis]) return std::nullopt;
                continue;
            }
            const float middle = -origin[axis] / direction[axis];
            const float half = reach[axis] / std::abs(direction[axis]);
            // The ray is inside the box only while it is between all three pairs of faces: from
            // the last entry to the first exit.
            enter = std::max(enter, middle - half);
            leave = std::min(leave, middle + half);
        }
        if (enter > leave) return std::nullopt;
    }
    return enter >= 0 ? std::optional(enter) : std::nullopt;
}

} // namespace engine
