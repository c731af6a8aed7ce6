#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Node.h"
#include "game/characters/Fwd.h"

namespace engine {
class MeshRenderer;
}

namespace VELMODEV {

/// Fades one mesh, such as a roof, while the player is inside a trigger volume, or, on the layer "Occluder", while its
/// box hides the player from the camera.
class TargetAlphaController : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    float enterAlpha = 0;
    engine::Color exitColor = engine::kWhite;
    std::string propertyName = "_BaseColor";
    float duration = 0.2f;

    void AlphaDown() { ColorChanger(enterColor); }
    void AlphaUp() { ColorChanger(exitColor); }
    void ColorChanger(engine::Color color);
    static bool IsPlayer(const engine::Collider& other);

private:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Color enterColor;
};

} // namespace VELMODEV
