#pragma once

namespace VELMODEV {

/// A save that could not be read has started from its defaults, while the others still say how far the player had
/// come, and a paid pad never shows again. This restores from them what the game needs to go on: facilities, workers,
/// pads, stars and the end of the tutorial; money, skins, variants and office upgrades stay lost. Saves that were all
/// read and disagree keep only what they all show. Only the stages reached are looked at.
void RecoverLostRecords();

} // namespace VELMODEV
