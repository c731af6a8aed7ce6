#pragma once

namespace VELMODEV {

/// A save file that could not be read has started from its defaults, while the pad saves still say how far the player
/// had come, and a paid pad never shows again. This restores from them what the game needs to go on: facilities,
/// workers, stars and the end of the tutorial. Money, skins, variants and office upgrades stay lost.
void RecoverLostRecords();

} // namespace VELMODEV
