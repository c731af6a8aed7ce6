#pragma once

#include <optional>

#include "tools/survival/Bench.h"

namespace survival {

/// Kills the bot again and again on its way from one stage to the end of another, and audits the saves each time.
void KillTrial(Bench& bench, int kills, int firstStage, int lastStage);
/// Spoils each file of a game in progress in every way, or as many as `sample` says, and then the disk itself. With
/// `finish` the bot must also finish the stage after each damage to its saves.
void DamageTrial(Bench& bench, int stage, std::optional<int> sample, bool finish);
/// Lets the monkey loose on a stage in several rounds, between which the bot builds the park further.
void MonkeyTrial(Bench& bench, int stage, int seconds, int rounds);

} // namespace survival
