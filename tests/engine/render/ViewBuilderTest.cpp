#include "engine/render/ViewBuilder.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestMeshes.h"

using namespace engine;

namespace {

using Views = EngineTest;

/// The order in which the view draws its solid meshes: each batched one by its pose's position, and `apart` for each
/// one drawn from what the device keeps.
std::vector<Vec3> SolidOrder(const View& view) {
    std::vector<Vec3> order;
    for (const MeshDraw& draw : view.solid) {
        if (draw.mesh) {
            order.emplace_back(draw.pose[3]);
            continue;
        }
        for (const BatchedMesh& batched : std::span(view.batched).subspan(draw.range.first, draw.range.count))
            order.emplace_back(batched.pose[3]);
    }
    return order;
}

TEST_F(Views, SolidMeshesAreDrawnNearestFirstAndTheGroundsLayersAfterThemFromTheTopDown) {
    // Looking down at the ground from the south, as the park's camera does.
    const Quat rotation = Euler(40, 0, 0);
    const Viewpoint viewpoint(rotation * Vec3{0, 0, -20}, rotation, Lens{}, {540, 960});
    View view{.target = Sprite::Target("View", {540, 960})};
    ViewBuilder builder(view, viewpoint, -0.5f, 4);

    const MeshPtr ground = Plate(30);
    const MeshPtr post = Plate(1);
    const Quat upright = Euler(90, 0, 0);
    const Vec3 lowest{0, -0.02f, 0};
    const Vec3 middle{0, -0.01f, 0};
    const Vec3 top{0, 0, 0};
    const Vec3 far{1, 0.5f, 3};
    const Vec3 near{-1, 0.5f, -3};
    const Vec3 between{0, 0.5f, 0};
    const Material laid{.castsShadow = false};
    builder.Add(ground, Compose(lowest, kNoRotation, kOne), laid);
    builder.Add(post, Compose(far, upright, kOne), {});
    builder.Add(ground, Compose(top, kNoRotation, kOne), laid);
    builder.Add(post, Compose(near, upright, kOne), {});
    builder.Add(ground, Compose(middle, kNoRotation, kOne), laid);
    builder.Add(post, Compose(between, upright, kOne), laid);
    builder.Finish();

    EXPECT_EQ(SolidOrder(view), (std::vector<Vec3>{near, far, between, top, middle, lowest}));
    ASSERT_EQ(view.casters.size(), 1U);
    EXPECT_EQ(view.casters[0].range.count, 2U) << "The posts that cast a shadow, and nothing laid on the ground.";
}

} // namespace
