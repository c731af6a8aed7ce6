#pragma once

#include <string>

#include "tools/soundbuilder/Score.h"
#include "tools/soundbuilder/Signal.h"

namespace soundbuilder {

/// Plays a score on a General MIDI sound font, as a stereo loop. Each voice is recorded alone and brought to its level,
/// so the balance does not depend on how loud the font's instruments happen to be.
Signal Perform(const Score& score, const std::string& soundFont);

} // namespace soundbuilder
