#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Fwd.h"

// The round pads on which the player does a chore, as against the square ones that take money.
namespace content {

inline constexpr float kStandingPadRadius = 0.55f;
/// The camera looks down over the player's back, so a player who stops just in front of something to stand on hides
/// it with their body: its volume reaches this much further towards the camera, and answers where the eye says.
inline constexpr float kInFront = 0.8f;
/// A pad's volume reaches further: a player who walks up to one stops with the head just under its front edge on the
/// screen, the feet a figure's height before it, and waits there. Piles and pickups stand closer together.
inline constexpr float kPadInFront = 1.45f;
/// A bin, which takes what the player carries only as they step on, reaches as far as the ringmaster stands over it by
/// a quarter, and as much further as the park's own figure reaches (`FigureReach`): no further, for a player who walks
/// off it towards the camera is off once the figure stands clear of it, and may pick up more and step on again.
inline constexpr float kStepOnInFront = 1.2f;

/// Along the ground towards the camera, in the node's own space as it stands now: built in place, a node keeps it.
engine::Vec3 TowardsCamera(const engine::Node& node);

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
/// How far into a disc's edge a body must come to be on it, from behind and from the sides.
inline constexpr float kDiscMargin = 0.016f;
/// Gives a node the trigger volume of a disc of that radius drawn round `at`: from behind and from the sides it takes a
/// player whose middle is over the disc, and it reaches `reach` further towards the camera.
void AddDiscVolume(engine::Node& node, engine::Vec3 at, float radius, float reach);
/// Gives a node the trigger volume of such a pad, reaching `reach` further towards the camera.
void AddStandingVolume(engine::Node& node, engine::Vec3 at = engine::kZero, float reach = kPadInFront);

} // namespace content
