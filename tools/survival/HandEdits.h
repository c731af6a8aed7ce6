#pragma once

#include "tools/survival/Bench.h"

namespace survival {

/// Writes values into the saves of a game in progress, as a player might by hand, that would grant something if the
/// game believed them. The game may put them right or lose by them, but it must grant nothing.
void TryHandEdits(Bench& bench, const Path& original, int stage);

} // namespace survival
