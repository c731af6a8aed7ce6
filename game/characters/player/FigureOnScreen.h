#pragma once

#include <utility>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {
class Camera;
}

namespace VELMODEV {

/// A mesh as it stands in the park.
using PlacedMesh = std::pair<const engine::Mesh*, engine::Mat4>;

/// Of points on the screen, x and y in pixels and z the distance ahead of the camera, those that a triangle of the
/// meshes lies nearer than.
std::vector<bool> InFrontOf(const engine::Camera& camera, const std::vector<engine::Vec3>& points,
                            const std::vector<PlacedMesh>& meshes);

/// Points over the player's figure as the camera draws it, each with the figure's distance ahead of the camera there:
/// what lies nearer than that at a point hides it.
class FigureOnScreen {
public:
    FigureOnScreen(const engine::Camera& camera, engine::Vec3 feet);

    /// Whether a box in the park may lie over some of the figure.
    bool MayHide(const engine::Bounds& box) const;
    /// The share of the figure that meshes so placed lie in front of, together.
    float HiddenBy(const std::vector<PlacedMesh>& meshes) const;
    /// Of the figure's points, those that meshes so placed lie in front of.
    std::vector<bool> CoveredBy(const std::vector<PlacedMesh>& meshes) const;

private:
    const engine::Camera& camera;
    std::vector<engine::Vec3> points;
    engine::Vec3 low{1e9f};
    engine::Vec3 high{-1e9f};
};

} // namespace VELMODEV
