#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Fwd.h"

// The round pads on which the player does a chore, as against the square ones that take money.
namespace content {

inline constexpr float kStandingPadRadius = 0.55f;

/// A sprite of assets/Facilities, or else one that all stages share.
engine::Sprite FacilitySprite(const std::string& name);

struct StandingPad {
    /// Holds all that is seen; scale this.
    engine::Node& plate;
    engine::ui::Image& ring;
    /// Behind the icon, empty until somebody fills it.
    engine::ui::Image& gauge;
};

/// Only the look, upright for the park's camera.
StandingPad AddStandingPad(engine::Node& parent, engine::Vec3 at, const engine::Sprite& icon, engine::Color color);
/// The same with the icon of that name of assets/Facilities.
StandingPad AddStandingPad(engine::Node& parent, engine::Vec3 at, const std::string& icon, engine::Color color);
/// Gives a node the trigger volume of such a pad.
void AddStandingVolume(engine::Node& node, engine::Vec3 at = engine::kZero);

} // namespace content
