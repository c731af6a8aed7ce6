/*
 * Converts between world points and pixels for a camera and finds the cameras that draw to the
 * screen. HalfHeightAt underlies both directions and the orthographic projection, so that what is
 * drawn and what is pointed at agree. Cameras join a per-run roster while enabled, and Main and
 * Viewing take the first and the last in it without a target.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <limits>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/Device.h"
#include "engine/core/PerRun.h"
#include "engine/core/Roster.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace engine {

Mat4 Lens::Projection(float aspect) const {
    if (!orthographic) return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
    // The distance of 0 has no effect here, as an orthographic view is equally high everywhere.
    const float height = HalfHeightAt(0, aspect);
    const Vec2 half{height * aspect, height};
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, -farClip, farClip);
}

float Lens::HalfHeightAt(float distance, float aspect) const {
    if (!orthographic) return std::abs(distance) * std::tan(glm::radians(fieldOfView / 2));
    // With a size of 5.5 and a narrowest aspect of 0.5, an aspect of 0.25 gives a half height of
    // 11, and the half width stays 2.75.
    return aspect > 0 && aspect < narrowestAspect ? orthographicSize * narrowestAspect / aspect : orthographicSize;
}

Ref<Camera> Camera::Main() {
    Camera* first = nullptr;
    PerRun<Roster<Camera>>().ForEach([&first](Camera& camera) {
        if (!first && !camera.target) first = &camera;
    });
    return first;
}

Ref<Camera> Camera::Viewing() {
    Camera* last = nullptr;
    PerRun<Roster<Camera>>().ForEach([&last](Camera& camera) {
        if (!camera.target) last = &camera;
    });
    return last;
}

// At least one pixel each way, because the conversions divide by half the height.
Vec2 Camera::PixelSize() const { return glm::max(target ? target.Size() : Use<Device>().ScreenSize(), Vec2{1}); }

Vec3 Camera::WorldToScreen(Vec3 point) const {
    constexpr float kSmallestView = 1e-5f;
    const Vec3 local = glm::conjugate(GetNode().Rotation()) * (point - GetNode().Position());
    const Vec2 middle = PixelSize() / 2.0f;
    // Zero in the plane of a perspective lens, hence the floor under the division below.
    const float height = HalfHeightAt(local.z, middle.x / middle.y);
    return {middle + Vec2{local} * (middle.y / std::max(height, kSmallestView)), local.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screenPoint) const {
    const Vec2 middle = PixelSize() / 2.0f;
    const Vec2 across = (Vec2{screenPoint} - middle) * (HalfHeightAt(screenPoint.z, middle.x / middle.y) / middle.y);
    return GetNode().Position() + GetNode().Rotation() * Vec3{across, screenPoint.z};
}

Ray Camera::ScreenToRay(Vec2 screenPoint) const {
    // With perspective the view has no height at distance 0, so each ray starts at the node;
    // orthographic rays start side by side.
    const Vec3 origin = ScreenToWorld({screenPoint, 0});
    return {origin, Normalized(ScreenToWorld({screenPoint, farClip}) - origin)};
}

void Camera::OnEnable() { PerRun<Roster<Camera>>().Add(*this); }
void Camera::OnDisable() { PerRun<Roster<Camera>>().Remove(*this); }

std::optional<Rect> DrawnOnScreen(const Node& root, const Camera& camera) {
    // Starts inside out, so that the first point sets both corners and no points at all end as
    // none.
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high = -low;
    for (const MeshRenderer* renderer : RenderersUnder(root)) {
        const Mat4& pose = renderer->GetNode().WorldMatrix();
        for (const PackedVertex& vertex : renderer->mesh->Vertices()) {
            const Vec3 seen = camera.WorldToScreen(Vec3{pose * Vec4{vertex.position, 1}});
            // HalfHeightAt drops the sign of the distance, so a point behind would land on the
            // screen as if it were ahead.
            if (seen.z < 0 && !camera.orthographic) return std::nullopt;
            low = glm::min(low, Vec2{seen});
            high = glm::max(high, Vec2{seen});
        }
    }
    if (high.x <= low.x || high.y <= low.y) return std::nullopt;
    return Rect{low, high - low};
}

} // namespace engine
