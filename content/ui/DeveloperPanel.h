#pragma once

#include "engine/scene/Node.h"
#include "game/ui/Fwd.h"

namespace content {

/// The panel, the hidden button at the top of the screen that opens it, the log viewer and the frame times.
VELMODEV::Cheat& AddDeveloperPanel(engine::Node& hud);

} // namespace content
