#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace engine {

struct Lens {
    bool orthographic = true;
    /// Half the height of the view, in world units.
    float orthographicSize = 5.5f;
    /// From bottom to top, in degrees.
    float fieldOfView = 60;
    /// An orthographic lens has none: it sees as far behind as ahead, so that zooming out cuts no tower open.
    float nearClip = 0.3f;
    float farClip = 200;
    /// On a screen narrower than this width to height, an orthographic view keeps the width that it has at this
    /// shape and sees further up and down instead. Zero keeps the height on any screen.
    float narrowestAspect = 0;

    Mat4 Projection(float aspect) const;
    /// Half the height of the view at a distance from the lens, on a screen of this width to height.
    float HalfHeightAt(float distance, float aspect) const;
};

/// Looks along its node's forward axis. Of the cameras that draw to the screen, the one enabled last has the view.
class Camera : public Component, public Lens {
public:
    LayerMask cullingMask;
    Color clearColor = Rgb(0x9FDCF5);
    /// When set (see Sprite::Target), the camera draws into it and not to the screen.
    Sprite target;

    /// The screen camera that has been enabled longest, or none.
    static Ref<Camera> Main();
    /// The camera that has the screen, or none.
    static Ref<Camera> Viewing();

    /// Of the screen or the target.
    Vec2 PixelSize() const;
    /// x and y are pixels from the bottom left; z is the distance ahead of the camera, negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 screenPoint) const;
    Ray ScreenToRay(Vec2 screenPoint) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Where a camera draws the meshes under `root`, as a box on the screen, point by point: the box of a mesh in the park,
/// turned as it is, would lie over far more of the screen than the mesh does. None when nothing of it is drawn, or
/// when some of it lies behind a perspective lens.
std::optional<Rect> DrawnOnScreen(const Node& root, const Camera& camera);

} // namespace engine
