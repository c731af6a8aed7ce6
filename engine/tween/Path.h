#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class PathShape { Linear, CatmullRom };

/// A line through points, measured so that it can be travelled at constant speed.
class Path {
public:
    /// At least one point. A closed path returns to its first.
    Path(std::vector<Vec3> points, PathShape shape, bool closed = false);

    float Length() const { return distances.back(); }
    /// The place at a fraction of the length, clamped to the ends.
    Vec3 At(float fraction) const;
    /// The unit direction of travel there.
    Vec3 DirectionAt(float fraction) const;
    int PointCount() const { return static_cast<int>(points.size()); }
    /// The fraction of the length at which a point is passed.
    float FractionOf(int point) const;

private:
    Vec3 OnSegment(int segment, float t) const;
    Vec3 ControlPoint(int index) const;

    std::vector<Vec3> points;
    PathShape shape;
    bool closed;
    int samplesPerSegment;
    std::vector<float> distances;
};

} // namespace engine
