#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Node.h"
#include "game/characters/Fwd.h"

namespace engine {
class MeshRenderer;
}

namespace VELMODEV {

/// Fades the facilities that stand between the follow camera and any part of the player, walking or standing still, and
/// the figures that stand close in front of them.
class RayCasterTransparencyController : public engine::Component {
public:
    /// The layer of the boxes by which facilities learn that they hide the player.
    engine::LayerMask raycastLayer;
    float transparencyDuration = 0.2f;
    float originAlpha = 1;
    float changeAlpha = 0.3f;

private:
    static constexpr float updateInterval = 0.2f;

    void OnStart() override;

    engine::Task ControllerUpdate();
    void UpdateRaycastAsync();
    void FadeRenderers(const std::vector<engine::Ref<engine::MeshRenderer>>& renderers, float targetAlpha) const;
    /// Fades the visitors and workers who stand close in front of the player, and brings back those who no longer do.
    void FadeFiguresInFront(bool playerShown);

    std::vector<engine::Ref<engine::MeshRenderer>> transparentList;
    std::vector<engine::Ref<engine::MeshRenderer>> figuresFaded;
};

} // namespace VELMODEV
