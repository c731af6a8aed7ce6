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

    /// How far the follow leans from the player at most each second, in metres, and how soon it has gone most of the
    /// way to where it leans to, in seconds: a gentle pan, never a jump.
    static constexpr float kLeanSpeed = 2.5f;
    static constexpr float kLeanSeconds = 0.5f;
    /// How far inside the clear middle of the screen, in pixels, the lean puts what it frames.
    static constexpr float kLeanMargin = 8;

    /// Keeps the camera at its offset from the target, unless a move holds it. Beside the player, what the arrows lead
    /// to (a pad, a pile, the mascot that a timer counts down), or else the pad on offer nearest the player, may lie
    /// under the HUD at the edge of the screen, where the player cannot see it whole nor press beside it: the camera
    /// then leans towards it, as far as keeps both it and the player in the clear middle of the screen and no other
    /// pad on offer half under the HUD, and back as the player leaves it. What the arrows lead to that the screen's
    /// edge cuts is leaned whole into sight where the lean can do that, and else left to the edge arrow, as is all else
    /// that lies mostly beyond the edge.
    void Follow();
    /// How far the camera leans from its offset now.
    engine::Vec3 Lean() const { return lean; }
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
    /// Where the camera would lean to frame what the arrows lead to, or the pad on offer nearest the player, from the
    /// follow target's offset.
    engine::Vec3 WantedLean() const;
    engine::Task GlideTo(engine::Ref<engine::Node> target, float duration);
    engine::tween::Tween ResizeTo(float size, float duration);
    void SwingTo(float angle, float duration, engine::Ease ease);

    engine::Ref<engine::Node> _transform;
    engine::Ref<engine::Camera> _camera;
    engine::Vec3 disToTarget;
    bool IsCamMove = false;
    engine::Vec3 lean{0};
    engine::Ref<engine::Node> sight;
    engine::tween::Tween _cameraSequence;
    engine::tween::Tween _zoomSequence;
    engine::tween::Tween _rotateSequence;
};

} // namespace VELMODEV::Component::Cameras
