/*
 * Draws the particles of a sibling system as quads through the canvas's pen. OnCreate takes both
 * drawing and the passing of time away from that system, so it moves only as OnLateUpdate
 * simulates it.
 */
#include "services/util/widgets/UIParticle.h"

#include "engine/core/Clock.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Pen.h"

using namespace engine;

namespace Tamberlo {

void UIParticle::Replay() {
    if (!particle) return;
    if (!WithChildren) return particle->Rewind();
    particle->Clear();
    particle->Play();
}

void UIParticle::Paint(ui::Pen& pen, const Rect&) const {
    if (!particle) return;
    const Brush brush = particle->GetBrush();
    pen.Use(brush.sprite, brush.fill);
    for (const engine::Particle& speck : particle->Particles()) {
        // A system that follows the node already holds local positions; otherwise they are brought
        // into the node's space here.
        const Vec2 center = particle->emitter.followsNode ? speck.position : GetNode().ToLocal(speck.position);
        const Quat turn = Euler(0, 0, -speck.rotation);
        const auto corner = [&](Vec2 at) {
            return ui::Pen::Point{center + Vec2{turn * Vec3{(at - 0.5f) * speck.size, 0}},
                                  speck.uv.min + speck.uv.size * at};
        };
        pen.Quad({corner(ui::kBottomLeft), corner(ui::kTopLeft), corner(ui::kTopRight), corner(ui::kBottomRight)},
                 speck.color);
    }
}

void UIParticle::OnCreate() {
    particle = Sibling<ParticleSystem>();
    if (!particle) return;
    particle->drawsItself = false;
    for (const auto& system : GetNode().GetAllInChildren<ParticleSystem>(Include::Inactive)) {
        // Simulate steps these systems, so one that also advanced itself would run too fast.
        // Inactive ones are included because they may be shown later.
        if (WithChildren || system == particle) system->advancesItself = false;
    }
}

void UIParticle::OnLateUpdate() {
    if (particle) particle->Simulate(particle->emitter.inRealTime ? RealDeltaTime() : DeltaTime(), WithChildren);
}

} // namespace Tamberlo
