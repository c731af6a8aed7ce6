#pragma once

#include <array>

#include "engine/render/Camera.h"

namespace engine {

struct ShadowMap;

/// Where a picture is taken from, and what can be seen from there.
class Viewpoint {
public:
    Viewpoint(Vec3 position, Quat rotation, const Lens& lens, Vec2 pixelSize);

    const Mat4& ViewProjection() const { return viewProjection; }
    Vec3 Position() const { return position; }
    const Quat& Rotation() const { return rotation; }
    const Lens& GetLens() const { return lens; }
    float DistanceAhead(Vec3 point) const { return glm::dot(point - position, rotation * kForward); }

    /// May answer true for a box that is just outside.
    bool Sees(const Bounds& box) const { return SeesSwept(box, kZero); }
    /// The same for everything that the box passes through as it moves by `sweep`.
    bool SeesSwept(const Bounds& box, Vec3 sweep) const;
    /// A shadow map for the part of the view that lies between two heights. It moves by whole texels, so that shadows
    /// hold still when the view moves.
    ShadowMap FitShadowMap(Vec3 sunDirection, float floor, float ceiling) const;

private:
    Vec3 position;
    Quat rotation;
    Lens lens;
    Vec2 pixelSize;
    Mat4 viewProjection;
    /// Left, right, bottom and top, facing inwards.
    std::array<Vec4, 4> sides;
};

} // namespace engine
