/*
 * Makes convex outlines whose corners run the same way round, and enters enabled volumes in the
 * NavWorld that the path queries ask for the mesh. Mesh() first rebuilds what changed volumes
 * touch, so a query can bear the cost of a rebuild.
 */
#include "engine/navigation/NavVolume.h"

#include <cmath>

#include "engine/core/PerRun.h"
#include "engine/navigation/NavWorld.h"

namespace engine {

Footprint Footprint::Box(Vec2 size, Vec2 center) {
    const Vec2 half = size * 0.5f;
    return {{center - half, center + Vec2{-half.x, half.y}, center + half, center + Vec2{half.x, -half.y}}};
}

Footprint Footprint::Circle(float radius, Vec2 center) {
    // The corners lie on the circle and the sides cut inside it: at radius 0.5, with 8 sides, a
    // side's middle is about 0.46 from the center.
    const int sides = radius < 1 ? 8 : 16;
    Footprint footprint;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
        footprint.corners.push_back(center + Vec2{std::sin(angle), std::cos(angle)} * radius);
    }
    return footprint;
}

Footprint Footprint::Strip(Vec2 from, Vec2 to, float width) {
    const Vec2 along = Normalized(to - from);
    // Anything thinner could fall between the cells of the mesh.
    const Vec2 side = Vec2{along.y, -along.x} * (std::max(width, 0.15f) / 2);
    return {{from - side, to - side, to + side, from + side}};
}

void NavVolume::OnEnable() { PerRun<NavWorld>().Add(*this); }

void NavVolume::OnDisable() { PerRun<NavWorld>().Remove(*this); }

std::optional<Vec3> NearestNavPoint(Vec3 point, float maxDistance, unsigned areaMask) {
    // Height uses up part of the distance: 5 from a point 3 above the mesh leaves 4 along the
    // ground, and from a point 6 above it nothing is in reach.
    const float onGroundSquared = maxDistance * maxDistance - point.y * point.y;
    if (onGroundSquared < 0) return std::nullopt;
    const auto spot = PerRun<NavWorld>().Mesh().Nearest(point, std::sqrt(onGroundSquared), areaMask);
    return spot ? std::optional(spot->point) : std::nullopt;
}

std::vector<Vec3> FindNavPath(Vec3 from, Vec3 to, unsigned areaMask) {
    return PerRun<NavWorld>().Mesh().FindPath(from, to, areaMask);
}

} // namespace engine
