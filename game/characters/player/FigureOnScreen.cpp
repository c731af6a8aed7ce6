/*
 * Estimates how much of a standing figure is hidden from the camera by sampling points on it and
 * testing them against mesh triangles in screen space. The constructor projects the samples and
 * their bounds; CoveredBy drops meshes whose boxes cannot matter and hands the rest to InFrontOf,
 * which does the exact test. HiddenBy turns the result into a share. Smaller z means nearer to the
 * camera throughout.
 */
#include "game/characters/player/FigureOnScreen.h"

#include <algorithm>
#include <array>

#include "engine/render/Camera.h"
#include "game/characters/player/Player.h"

using namespace engine;

namespace VELMODEV {

FigureOnScreen::FigureOnScreen(const Camera& camera, Vec3 feet) : camera(camera) {
    // Half the figure's width across the screen, with its hat and arms, and its front, a little nearer than the
    // upright plane through its middle.
    constexpr float kHalfWidth = 0.42f;
    constexpr float kFront = 0.1f;
    constexpr std::array kAcross{-0.9f, -0.5f, -0.15f, 0.15f, 0.5f, 0.9f};
    constexpr std::array kHeights{0.04f, 0.16f, 0.28f, 0.4f, 0.52f, 0.64f, 0.76f, 0.88f};
    const Vec3 side = camera.GetNode().Right();
    // Makes 6 * 8 = 48 samples; the outermost lie 0.9 * 0.42 = 0.378 to either side of the middle.
    for (const float across : kAcross) {
        for (const float up : kHeights) {
            Vec3 point = camera.WorldToScreen(feet + side * (across * kHalfWidth) + kUp * (up * Player::kFigureHeight));
            point.z -= kFront;
            points.push_back(point);
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
}

// A cheap first test on the box's screen extent. A yes only means that the mesh is worth testing
// by triangles: the box may overlap the figure where the mesh itself has a gap.
bool FigureOnScreen::MayHide(const Bounds& box) const {
    Vec3 from{1e9f};
    Vec3 to{-1e9f};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point = camera.WorldToScreen(box.Corner(corner));
        from = glm::min(from, point);
        to = glm::max(to, point);
    }
    return from.x <= high.x && to.x >= low.x && from.y <= high.y && to.y >= low.y && from.z < high.z;
}

float FigureOnScreen::HiddenBy(const std::vector<PlacedMesh>& meshes) const {
    const std::vector<bool> covered = CoveredBy(meshes);
    // With 12 of the 48 samples covered this gives 0.25. The constructor always adds samples, so
    // the divisor is never zero.
    return static_cast<float>(std::ranges::count(covered, true)) / static_cast<float>(points.size());
}

std::vector<bool> FigureOnScreen::CoveredBy(const std::vector<PlacedMesh>& meshes) const {
    std::vector<PlacedMesh> near;
    for (const PlacedMesh& placed : meshes) {
        if (placed.first && MayHide(placed.first->LocalBounds().Transformed(placed.second))) near.push_back(placed);
    }
    return InFrontOf(camera, points, near);
}

std::vector<bool> InFrontOf(const Camera& camera, const std::vector<Vec3>& points,
                            const std::vector<PlacedMesh>& meshes) {
    // Twice the signed area of the triangle a, b, p on the screen; the sign tells on which side of
    // the line from a to b the point lies.
    const auto cross = [](Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    std::vector<bool> covered(points.size(), false);
    if (points.empty()) return covered;
    Vec3 low{1e9f};
    Vec3 high{-1e9f};
    for (const Vec3 point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    std::vector<Vec3> onScreen;
    for (const auto& [mesh, pose] : meshes) {
        if (!mesh) continue;
        // Indices count from the start of their own mesh, so the vertices of the one before must
        // go.
        onScreen.clear();
        for (const PackedVertex& vertex : mesh->Vertices())
            onScreen.push_back(camera.WorldToScreen(Vec3{pose * Vec4{vertex.position, 1}}));
        const std::vector<std::uint32_t>& indices = mesh->Indices();
        for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
            const Vec3 a = onScreen[indices[t]];
            const Vec3 b = onScreen[indices[t + 1]];
            const Vec3 c = onScreen[indices[t + 2]];
            // Skips a triangle that lies wholly beside the points on the screen, or whose nearest
            // corner is no nearer than the farthest point.
            if (std::min({a.x, b.x, c.x}) > high.x || std::max({a.x, b.x, c.x}) < low.x ||
                std::min({a.y, b.y, c.y}) > high.y || std::max({a.y, b.y, c.y}) < low.y ||
                std::min({a.z, b.z, c.z}) >= high.z) {
                continue;
            }
            const float area = cross(a, b, c);
            // A triangle seen edge-on covers nothing, and dividing by its area would give useless
            // weights.
            if (std::abs(area) < 1e-6f) continue;
            for (std::size_t i = 0; i < points.size(); ++i) {
                if (covered[i]) continue;
                const Vec2 point{points[i]};
                // The weights of the corners at the point. For a (0,0), b (4,0), c (0,4) and the
                // point (1,1), the area is 16 and u, v, w are 0.5, 0.25, 0.25; corner depths 2, 4,
                // 6 give 3.5, which covers a point at depth 5. Dividing by the signed area makes
                // both windings count.
                const float u = cross(b, c, point) / area;
                const float v = cross(c, a, point) / area;
                const float w = 1 - u - v;
                // The view is orthographic: the depth varies linearly over the triangle.
                if (u >= 0 && v >= 0 && w >= 0) covered[i] = u * a.z + v * b.z + w * c.z < points[i].z;
            }
        }
    }
    return covered;
}

} // namespace VELMODEV
