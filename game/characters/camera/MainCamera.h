#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "game/characters/camera/CameraMovement.h"

namespace VELMODEV::Component::Cameras {

/// The camera that follows the player, and that others borrow for scripted moves. A move waits until no tour is
/// running and the player is not on a ride.
class MainCamera : public engine::Component {
public:
    static constexpr engine::Vec3 kOffset{-9, 12, -9};

    engine::Ref<engine::Node> followTargetTransfrom;
    std::unique_ptr<CameraMovement> _cameraMovement;

    /// A tour from point to point and back to the player.
    engine::Task CameraWork(float waitTime, float moveTime, bool arrow, bool zoom,
                            std::vector<engine::Ref<engine::Node>> route);
    /// Glides to a new target to follow.
    engine::Task TargetCameraWork(engine::Ref<engine::Node> target);
    /// Visits a worker and comes back.
    engine::Task TrackingCameraWork(engine::Ref<engine::Node> target);
    /// True holds the camera still.
    void SetCamOnOff(bool isOn) { _cameraMovement->SetIsCamMove(isOn); }
    /// True while something holds the camera.
    bool MainCameraCanMove() const { return _cameraMovement->CamaraCanMove(); }

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    bool IsFree() const;
};

} // namespace VELMODEV::Component::Cameras
