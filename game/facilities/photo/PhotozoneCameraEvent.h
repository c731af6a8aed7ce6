#pragma once

#include "engine/scene/Node.h"
#include "game/facilities/Fwd.h"

namespace engine {
class ParticleSystem;
}

namespace VELMODEV {

/// Receives the events of the photo clip, each named after the function that it calls.
class PhotozoneCameraEvent : public engine::Component {
public:
    /// The flash; optional.
    engine::Ref<engine::ParticleSystem> cameraParticle;
    engine::Ref<PhotoZone> photozone;

    void PlayerAnim();
    void TakePicture();
    void Exit();

private:
    void OnEnable() override;
    void OnAnimationEvent(std::string_view name) override;
};

} // namespace VELMODEV
