#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Node.h"
#include "game/characters/Fwd.h"

namespace engine {
class MeshRenderer;
struct Material;
} // namespace engine

namespace VELMODEV {

/// Fades one mesh, such as a roof, while the player is inside a trigger volume.
class TargetAlphaController : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    float enterAlpha = 0;
    engine::Color enterColor;
    engine::Color exitColor = engine::kWhite;
    std::string propertyName = "_BaseColor";
    /// The renderer's own, taken when this is created.
    engine::Material* material = nullptr;
    float duration = 0.2f;

    void AlphaDown() { ColorChanger(enterColor); }
    void AlphaUp() { ColorChanger(exitColor); }
    void ColorChanger(engine::Color color);
    static bool IsPlayer(const engine::Collider& other);

private:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

} // namespace VELMODEV
