#pragma once

#include "engine/render/Bitmap.h"

namespace playtest {

/// The whole park at the game's own angle. Its extent is that of the scene's trigger volumes.
engine::Bitmap CaptureOverview();

} // namespace playtest
