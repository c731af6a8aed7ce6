#pragma once

#include <vector>

#include "content/kit/Outlines.h"

namespace content {

/// A place on the ground plan as a point of the world, and back.
inline engine::Vec3 OnGround(engine::Vec2 place, float height = 0) { return {place.x, height, place.y}; }
inline engine::Vec2 OnPlan(engine::Vec3 point) { return {point.x, point.z}; }

/// How far a point is from an outline; negative inside it.
float DistanceTo(const Outline& outline, engine::Vec2 point);

/// A point on an outline, and the direction out of it there.
struct EdgePoint {
    engine::Vec2 place;
    engine::Vec2 outwards;
};

/// Points all round an outline, about `spacing` apart.
std::vector<EdgePoint> AlongEdge(const Outline& outline, float spacing);

/// A stretch of ground made of outlines and discs.
class Region {
public:
    Region() = default;
    explicit Region(const std::vector<Outline>& outlines);

    void Add(Outline outline);
    void Add(engine::Vec2 center, float radius) { discs.emplace_back(center, radius); }
    /// Whether a disc reaches into the region. With a negative radius: whether the point lies that deep inside.
    bool Touches(engine::Vec2 center, float radius = 0) const;

private:
    struct Piece {
        Outline outline;
        engine::Vec2 min;
        engine::Vec2 max;
    };

    std::vector<Piece> pieces;
    /// x, z and radius.
    std::vector<engine::Vec3> discs;
};

} // namespace content
