#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Node.h"
#include "game/characters/Fwd.h"

namespace engine {
class MeshRenderer;
}

namespace VELMODEV {

/// Fades the facility that stands between the camera and the walking player.
class RayCasterTransparencyController : public engine::Component {
public:
    /// Must include the ground: only a ray that meets something else brings a faded facility back.
    engine::LayerMask raycastLayer;
    float transparencyDuration = 0.2f;
    float originAlpha = 1;
    float changeAlpha = 0.3f;

private:
    static constexpr float updateInterval = 0.2f;

    void OnStart() override;

    engine::Task ControllerUpdate();
    void UpdateRaycastAsync();
    void FadeRenderer(float targetAlpha) const;

    /// Identifies the faded facility.
    engine::Ref<engine::MeshRenderer> lastHitRenderer;
    std::vector<engine::Ref<engine::MeshRenderer>> transparentList;
};

} // namespace VELMODEV
