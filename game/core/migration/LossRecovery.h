#pragma once

namespace VELMODEV {

/// A damaged save has started from its defaults or holds wrong numbers, while the others still say how far the player
/// had come, and a paid pad never shows again. This restores from them what the game needs to go on: facilities,
/// workers, pads, stars and the end of the tutorial. Money, skins, variants and office upgrades stay lost.
void RecoverLostRecords();

} // namespace VELMODEV
