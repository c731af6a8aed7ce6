#pragma once

#include <functional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/tween/Tween.h"
#include "game/characters/Fwd.h"

namespace engine {
class Camera;
}

namespace VELMODEV::Component::Cameras {

/// The moves of the main camera: following, tours, glides, zooms and turns.
class CameraMovement : public engine::Object {
public:
    using Route = std::vector<engine::Ref<engine::Node>>;

    /// The park's view, in degrees.
    static constexpr float kPitch = 40;
    static constexpr float kYaw = 45;
    /// Orthographic sizes.
    static constexpr float kCloseSize = 4.5f;
    static constexpr float kNormalSize = 5.5f;
    static constexpr float kWideSize = 10.5f;

    CameraMovement(engine::Node& transform, engine::Node& followTarget, engine::Camera& camera);

    engine::Ref<engine::Node> _followTargetTransfrom;

    /// Keeps the camera at its offset from the target, unless a move holds it.
    void Follow();
    bool IsTouring() const { return _cameraSequence.IsActive(); }
    void ChangeTargetTransform(engine::Node& target) { _followTargetTransfrom = target; }
    void SetIsCamMove(bool held) { IsCamMove = held; }
    /// True while something holds the camera.
    bool CamaraCanMove() const { return IsCamMove; }
    /// What a show holds the camera on: the stop of a tour that it has come to, or whatever a glide has brought it to
    /// but the player. None on its way from one to the next, and while it follows the player.
    engine::Ref<engine::Node> Sight() const { return sight; }

    engine::Task CameraWork(float waittime, float movetime, bool Arrow, bool Zoom, Route viewTargetTfs);
    engine::Task TargetCameraWork(engine::Ref<engine::Node> viewTargetTfs);
    engine::Task TrackingCameraWork(engine::Ref<engine::Node> viewTargetTfs);
    /// Glides to a place that may be moving, then follows `getTransform`.
    engine::Task MoveToPosition(std::function<engine::Vec3()> getPositionFunc, engine::Ref<engine::Node> getTransform,
                                float duration);

    engine::Task Zoom(float waittime, float movetime, bool isZoomIn, bool isButton, Route viewTargetTfs);
    void StopZoom();
    static float GetOrthographicSize(bool isButton) { return isButton ? kWideSize : kCloseSize; }

    /// Swings round the player and holds the camera there.
    void RotateAroundPlayer(float angle, float duration);
    void ResetCameraPosition(float duration);
    void StopRotate();

private:
    engine::Task GlideTo(engine::Ref<engine::Node> target, float duration);
    engine::tween::Tween ResizeTo(float size, float duration);
    void SwingTo(float angle, float duration, engine::Ease ease);

    engine::Ref<engine::Node> _transform;
    engine::Ref<engine::Camera> _camera;
    engine::Vec3 disToTarget;
    bool IsCamMove = false;
    engine::Ref<engine::Node> sight;
    engine::tween::Tween _cameraSequence;
    engine::tween::Tween _zoomSequence;
    engine::tween::Tween _rotateSequence;
};

} // namespace VELMODEV::Component::Cameras
