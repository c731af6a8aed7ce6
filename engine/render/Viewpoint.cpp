/*
 * Works out what a view can see and fits a shadow map to it. The constructor builds the view
 * projection once and takes the four side planes from it, which SeesSwept tests boxes against.
 * FitShadowMap goes by the lens and pose instead: it follows the view's corner rays to two
 * heights, encloses those points in sun space, then picks the texel, size and origin of the map.
 */
#include "engine/render/Viewpoint.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/render/View.h"

namespace engine {
namespace {

Mat4 LookFrom(Vec3 position, Quat rotation) {
    const Quat back = glm::conjugate(rotation);
    return Compose(back * -position, back, kOne);
}

} // namespace

Viewpoint::Viewpoint(Vec3 position, Quat rotation, const Lens& lens, Vec2 pixelSize)
    : position(position),
      rotation(rotation),
      lens(lens),
      pixelSize(pixelSize),
      viewProjection(lens.Projection(pixelSize.x / pixelSize.y) * LookFrom(position, rotation)) {
    // In clip space a point is inside the left edge while w + x >= 0, so row 3 plus row 0 is that
    // plane. The planes are not normalized, as only the sign of a result counts.
    const Mat4 rows = glm::transpose(viewProjection);
    sides = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
}

bool Viewpoint::SeesSwept(const Bounds& box, Vec3 sweep) const {
    const Vec4 center{box.Center(), 1};
    const Vec3 extents = box.Extents();
    // Tests the corner that reaches furthest inwards. The sweep counts only if it leads inwards,
    // as the box is tested where it starts too.
    return std::ranges::all_of(sides, [&](const Vec4& side) {
        const Vec3 inwards{side};
        return glm::dot(side, center) + glm::dot(glm::abs(inwards), extents) +
                   std::max(glm::dot(inwards, sweep), 0.0f) >=
               0;
    });
}

ShadowMap Viewpoint::FitShadowMap(Vec3 sunDirection, float floor, float ceiling) const {
    constexpr float kPixelsPerTexel = 1.5f;
    constexpr float kLargestMap = 2048;
    constexpr float kSizeStep = 64;
    constexpr float kCasterRoom = 40;
    constexpr float kPerspectiveRange = 30;

    // Turned like the view, the map wastes little on a tall, narrow screen.
    const Quat sunRotation = LookRotation(sunDirection, Flat(rotation * (kForward + kUp)));
    const Quat toSunSpace = glm::conjugate(sunRotation);
    const float aspect = pixelSize.x / pixelSize.y;
    const float range = lens.orthographic ? 2 * lens.HalfHeightAt(0, aspect) + kPerspectiveRange + std::abs(position.y)
                                          : kPerspectiveRange;
    constexpr float kFar = std::numeric_limits<float>::max();
    Bounds seen{Vec3{kFar}, Vec3{-kFar}};
    for (const Vec2& corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
        const auto edgeAt = [&](float distance) {
            const Vec2 across = corner * Vec2{aspect, 1} * lens.HalfHeightAt(distance, aspect);
            return position + rotation * Vec3{across, distance};
        };
        const Vec3 start = edgeAt(0);
        const Vec3 step = edgeAt(1) - start;
        for (const float height : {floor, ceiling}) {
            const float level = height == floor ? range : -range;
            // A descending edge meets the height at this distance: from 10 up, falling 0.5 per
            // unit, it meets a floor of 0 at 20. Any other edge takes the far end for the floor
            // and the near end for the ceiling.
            const float distance = step.y < 0 ? (height - start.y) / step.y : level;
            seen.Enclose(toSunSpace * edgeAt(std::clamp(distance, lens.orthographic ? -range : 0, range)));
        }
    }

    const Vec2 area{seen.Size()};
    const float pixel = 2 * lens.HalfHeightAt(kPerspectiveRange / 4, aspect) / pixelSize.y;
    const float finest = std::max({pixel * kPixelsPerTexel, area.x / kLargestMap, area.y / kLargestMap});
    // In steps, so that shadows do not crawl during a zoom.
    const float texel = std::exp2(std::ceil(std::log2(finest) * 3) / 3);
    // The two spare texels make up for rounding low down: an area of 100 at a texel of 0.0625 asks
    // for 1602, which becomes 1664.
    const Vec2 size = glm::min(glm::ceil((area / texel + 2.0f) / kSizeStep) * kSizeStep, kLargestMap);
    const Vec2 low = glm::floor(Vec2{seen.min} / texel) * texel;
    const Vec2 high = low + size * texel;
    // The near plane is pulled back against sunDirection, so that casters outside the seen part
    // still reach the map.
    return {glm::orthoLH_NO(low.x, high.x, low.y, high.y, seen.min.z - kCasterRoom, seen.max.z + 1) *
                LookFrom(kZero, sunRotation),
            Truncate(size.x), Truncate(size.y), texel};
}

} // namespace engine
