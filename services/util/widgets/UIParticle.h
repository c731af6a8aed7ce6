#pragma once

#include "engine/ui/Graphic.h"

namespace engine {
class ParticleSystem;
}

namespace Tamberlo {

/// Draws the particle system of its node as part of a canvas, where masks and groups apply to it.
class UIParticle : public engine::ui::Graphic {
public:
    /// Whether it also drives the systems below its own.
    bool WithChildren = true;

    engine::Ref<engine::ParticleSystem> Particle() const { return particle; }
    /// Plays from the beginning.
    void Replay();

    void Paint(engine::ui::Pen& pen, const engine::Rect& area) const override;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    engine::Ref<engine::ParticleSystem> particle;
};

} // namespace Tamberlo
