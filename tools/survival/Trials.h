#pragma once

#include <optional>

#include "tools/survival/Bench.h"

namespace survival {

/// Kills the bot again and again on its way from one stage to the end of another, and audits the saves each time.
void KillTrial(Bench& bench, int kills, int firstStage, int lastStage);

struct DamagePlan {
    /// Part of the name of the files to spoil.
    std::string files;
    /// So many of the cases, instead of all.
    std::optional<int> sample;
    /// The bot must also finish the stage after each damage to its saves.
    bool finish = false;
};

/// Spoils each file of a game in progress in every way, then the disk itself, then puts folders, files and links where
/// the game keeps something else.
void DamageTrial(Bench& bench, int stage, const DamagePlan& plan);

/// Spoils each shipped table in turn: the game must stop with the table's name and place before it touches a save,
/// and play on from the same saves once the table is right again.
void TableTrial(Bench& bench, const Path& original, const DamagePlan& plan);

/// Lets the monkey loose on a stage in several rounds, between which the bot builds the park further.
void MonkeyTrial(Bench& bench, int stage, int seconds, int rounds);

} // namespace survival
