#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/kit/Outlines.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "game/characters/player/FigureOnScreen.h"
#include "game/characters/player/Player.h"

/// A mesh as it stands in the park, kept alive.
struct ShownMesh {
    engine::MeshPtr mesh;
    engine::Mat4 pose;
};

/// How much of the player's figure, as the camera draws it, the meshes of a model cover: of points spread over the
/// outline round the figure, the share where a triangle lies nearer the camera than the figure's middle.
inline float ShareOfThePlayerHiddenBy(const std::vector<ShownMesh>& meshes, engine::Vec3 feet) {
    using namespace engine;
    constexpr int kAcross = 10;
    constexpr int kUp = 20;
    // The figure's front, before its middle.
    constexpr float kFront = 0.1f;
    const Camera& camera = *Camera::Main();
    std::vector<Vec2> corners;
    for (int corner = 0; corner < 8; ++corner) {
        const Bounds box{feet - Vec3{0.3f, 0, 0.3f}, feet + Vec3{0.3f, VELMODEV::Player::kFigureHeight, 0.3f}};
        corners.emplace_back(camera.WorldToScreen(box.Corner(corner)));
    }
    const content::Outline drawn = content::ConvexHull(corners);
    Vec2 low{1e9f};
    Vec2 high{-1e9f};
    for (const Vec2 corner : drawn) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    const auto cross = [](Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    const auto inside = [&](const content::Outline& outline, Vec2 point) {
        bool left = false;
        bool right = false;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const float turn = cross(outline[i], outline[(i + 1) % outline.size()], point);
            left |= turn > 0;
            right |= turn < 0;
        }
        return !(left && right);
    };
    // Each point with the depth of the figure there: where its line of sight meets the upright plane through the feet.
    const Vec3 across = Normalized(Flat(camera.GetNode().Forward()));
    std::vector<Vec3> points;
    for (int i = 0; i < kAcross; ++i) {
        for (int j = 0; j < kUp; ++j) {
            const Vec2 point = glm::mix(low, high, Vec2{(i + 0.5f) / kAcross, (j + 0.5f) / kUp});
            if (!inside(drawn, point)) continue;
            const Ray sight = camera.ScreenToRay(point);
            const Vec3 on = sight.origin + sight.direction * (glm::dot(feet - sight.origin, across) /
                                                              glm::dot(sight.direction, across));
            points.emplace_back(point, camera.WorldToScreen(on).z - kFront);
        }
    }
    std::vector<VELMODEV::PlacedMesh> placed;
    for (const auto& [mesh, pose] : meshes) placed.emplace_back(mesh.get(), pose);
    const std::vector<bool> covered = VELMODEV::InFrontOf(camera, points, placed);
    return points.empty() ? 0
                          : static_cast<float>(std::ranges::count(covered, true)) / static_cast<float>(points.size());
}
