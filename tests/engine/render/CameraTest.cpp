/*
 * Checks the mapping between world and screen in both directions, and which camera owns the
 * screen. Expected values follow from a screen of 540 by 960 whose y grows upwards and a lens that
 * shows 5.5 units above and below its middle. World points are projected, led back and compared,
 * so drawing and picking have to agree.
 */
#include "engine/render/Camera.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

using Cameras = EngineTest;

TEST_F(Cameras, TheParkViewHasPlusXToTheRightAndPlusZToTheLeftOfItsMiddle) {
    Node& node = Node::Create("Camera").SetRotation(Euler(40, 45, 0));
    // Backing off 17 along its own view direction puts the world's origin in the middle of the
    // screen, at depth 17.
    node.SetPosition(node.Forward() * -17.0f);
    const Camera& camera = node.Add<Camera>();

    EXPECT_LT(glm::distance(camera.WorldToScreen(kZero), Vec3{270, 480, 17}), 0.01f);
    EXPECT_GT(camera.WorldToScreen(kRight).x, 270);
    EXPECT_LT(camera.WorldToScreen(kForward).x, 270);
    EXPECT_NEAR(camera.WorldToScreen(node.Up() * 5.5f).y, 960, 0.01f);
}

TEST_F(Cameras, ScreenPointsLeadBackToTheWorldThroughEitherLens) {
    Camera& camera = Node::Create("Camera").SetPosition({-9, 12, -9}).SetRotation(Euler(40, 45, 0)).Add<Camera>();
    const Vec3 point{2, 1, -1};
    for (const bool orthographic : {true, false}) {
        camera.orthographic = orthographic;
        const Vec3 onScreen = camera.WorldToScreen(point);
        EXPECT_LT(glm::distance(camera.ScreenToWorld(onScreen), point), 1e-3f);
        const Ray ray = camera.ScreenToRay(Vec2{onScreen});
        // The cross product's length is the point's distance from the ray, given a direction of
        // unit length.
        EXPECT_LT(glm::length(glm::cross(point - ray.origin, ray.direction)), 1e-3f);
    }
}

TEST_F(Cameras, AScreenNarrowerThanTheLensAllowsKeepsTheWidthAndSeesFurtherUpAndDown) {
    Node& node = Node::Create("Camera").SetRotation(Euler(40, 45, 0));
    node.SetPosition(node.Forward() * -17.0f);
    Camera& camera = node.Add<Camera>();
    camera.narrowestAspect = 0.75f; // Wider than the screen of 540 by 960.
    // The width of the 0.75 lens is kept, 5.5 * 0.75 = 4.125 to each side. On a screen with an
    // aspect of 0.5625 that stretches the half height from 5.5 to about 7.33.
    const float half = 5.5f * 0.75f / (540.0f / 960);

    EXPECT_NEAR(camera.WorldToScreen(node.Right() * 5.5f * 0.75f).x, 540, 0.01f);
    EXPECT_NEAR(camera.WorldToScreen(node.Up() * half).y, 960, 0.01f);
    const Vec3 corner = camera.ScreenToWorld({540, 960, 17});
    EXPECT_LT(glm::distance(camera.WorldToScreen(corner), Vec3{540, 960, 17}), 0.01f);
    const Vec4 top = camera.Projection(540.0f / 960) * Vec4{0, half, 5, 1};
    EXPECT_NEAR(top.y / top.w, 1, 1e-4f) << "What is drawn agrees with where the screen says things are.";

    camera.narrowestAspect = 0.5f; // Narrower than the screen: the height is kept.
    EXPECT_NEAR(camera.WorldToScreen(node.Up() * 5.5f).y, 960, 0.01f);
}

TEST_F(Cameras, ALaterCameraBorrowsTheScreenUnlessItHasATarget) {
    Camera& main = Node::Create("Main").Add<Camera>();
    Camera& ride = Node::Create("Ride").Add<Camera>();
    // Made last, yet it does not take over the view, because it draws into its own target.
    Node::Create("Preview").Add<Camera>().target = Sprite::Target("Preview", {64, 64});
    EXPECT_EQ(Camera::Main().Get(), &main);
    EXPECT_EQ(Camera::Viewing().Get(), &ride);

    // Hiding the borrower hands the screen back to the main camera at once, without a frame in
    // between.
    ride.GetNode().SetActive(false);
    EXPECT_EQ(Camera::Viewing().Get(), &main);
}

} // namespace
