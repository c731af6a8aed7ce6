#pragma once

#include <string>

#include "content/kit/Theme.h"
#include "engine/render/ParticleSystem.h"

namespace content {

/// Sits beside a facility's animator and raises dust when the facility springs up.
class BirthPuff : public engine::Component {
public:
    static constexpr const char* kEvent = "Born";

    engine::Ref<engine::ParticleSystem> dust;

private:
    void OnAnimationEvent(std::string_view name) override {
        if (name == kEvent) dust->Play();
    }
};

engine::ParticleSystem& AddBirthDust(engine::Node& parent, engine::Rect ground, const Theme& theme);
/// A hidden speech bubble with an icon, which bobs.
engine::Node& AddWarningBubble(engine::Node& parent, engine::Vec3 at, const std::string& icon);
/// Hidden smoke and sparks under such a bubble.
engine::Node& AddBreakdownSign(engine::Node& parent, engine::Vec3 at);
engine::ParticleSystem& AddCameraFlash(engine::Node& parent, engine::Vec3 at);
/// Drops that leap from a point and fall back.
engine::Node& AddSpray(engine::Node& parent, engine::Vec3 at, const Theme& theme);

/// "CompleteEffect", "SpeedUp_Effect" and "WorkerUpgradeParticle".
void RegisterFacilityEffects();

} // namespace content
