#pragma once

#include "content/kit/Theme.h"
#include "engine/scene/Node.h"

namespace content {

/// Adds a stage's HUD, with its input off: joystick, star gauge, counters, buttons, guide text and arrow, developer
/// panel, and the managers that belong to them. Returns its node.
engine::Node& AddHud(engine::Node& root, const Theme& theme);

/// How a widget of the HUD gives way to what it would hide: it goes faint, to `kGivingWayAlpha`, over
/// `kGiveWaySeconds`, at once, since while it is drawn whole it hides what the player needs; that faint, a plate's
/// picture, a price and a sign's words read whole through it, and it still reads as there. It comes back only once the
/// spot behind it has stayed clear for `kClearSeconds`, and then grows whole over `kComeBackSeconds`, so that a player
/// who walks by a pad at the edge of the screen sees a widget step back once and come back once, rather than blink at
/// each step.
inline constexpr float kGivingWayAlpha = 0.15f;
/// How far the guide's words give way where each of their places lies over more than money waiting on a pile or a
/// sign for later, over which they read whole: they say what to do now, and must still read.
inline constexpr float kWordsGivingWayAlpha = 0.5f;
inline constexpr float kGiveWaySeconds = 0.15f;
inline constexpr float kClearSeconds = 0.6f;
inline constexpr float kComeBackSeconds = 0.35f;

} // namespace content
