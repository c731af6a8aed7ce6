/*
 * Takes one wide picture of the scene with a temporary camera that has the main camera's angle and
 * is sized to hold the colliders near the origin. The box around them is gathered in view space,
 * where its sides line up with the picture's, and its centre is then turned back into world space.
 */
#include "tools/playtest/Overview.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace playtest {

Bitmap CaptureOverview() {
    constexpr Vec2 kPixels{1920, 1280};
    constexpr float kBorder = 4;
    // Further out than this is something that was put out of reach.
    constexpr float kFarthest = 80;

    const Ref<Camera> main = Camera::Main();
    if (!main) throw std::runtime_error("There is no park to take an overview of");
    const Quat rotation = main->GetNode().Rotation();
    const Quat toView = glm::conjugate(rotation);
    // The box starts at the main camera's own place, so it is valid even if no collider is found.
    const Vec3 start = toView * main->GetNode().Position();
    Bounds park{start, start};
    for (const Ref<Collider>& collider : CurrentScene().Root().GetAllInChildren<Collider>(Include::Inactive)) {
        const Vec3 position = collider->GetNode().Position();
        if (glm::length(position) < kFarthest) park.Enclose(toView * Flat(position));
    }

    Node tripod("Overview");
    tripod.SetLocalPosition(rotation * park.Center()).SetLocalRotation(rotation);
    Camera& camera = tripod.Add<Camera>();
    // The size is measured upwards, so the width is first scaled by 1280/1920: extents of 60
    // across and 30 up give max(30, 40) + 4 = 44.
    camera.orthographicSize = std::max(park.Extents().y, park.Extents().x * kPixels.y / kPixels.x) + kBorder;
    camera.clearColor = main->clearColor;
    camera.cullingMask = main->cullingMask;
    return Capture(camera, Truncate(kPixels.x), Truncate(kPixels.y));
}

} // namespace playtest
