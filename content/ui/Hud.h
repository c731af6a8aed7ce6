#pragma once

#include "content/kit/Theme.h"
#include "engine/scene/Node.h"

namespace content {

/// Adds a stage's HUD, with its input off: joystick, star gauge, counters, buttons, guide text and arrow, developer
/// panel, and the managers that belong to them. Returns its node.
engine::Node& AddHud(engine::Node& root, const Theme& theme);

} // namespace content
