#pragma once

#include <memory>

#include "engine/async/Cancel.h"
#include "engine/async/Task.h"
#include "engine/scene/Node.h"
#include "game/characters/Fwd.h"
#include "game/characters/camera/FacilityBehindSystem.h"

namespace engine {
class MeshRenderer;
}

namespace VELMODEV {

/// While the player walks, fades the facility that a ray from the camera to the player meets, and brings it back once
/// the ray meets something else. One facility at most is faded at a time.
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
    void OnDestroy() override;

    engine::Task ControllerUpdate(engine::CancelToken token);
    /// One check. It waits for nothing: the fades it starts run on their own.
    void UpdateRaycastAsync();
    /// Starts the fades of `transparentList` and returns at once.
    void FadeRenderer(float targetAlpha) const;

    /// Identifies the faded facility: the first of its meshes.
    engine::Ref<engine::MeshRenderer> lastHitRenderer;
    /// What is now faded; once a facility has been, that facility's own list.
    std::shared_ptr<MeshList> transparentList = std::make_shared<MeshList>();
    engine::CancelSource cancellationTokenSource;
};

} // namespace VELMODEV
