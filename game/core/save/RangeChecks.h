#pragma once

#include <string_view>

#include "game/core/Enums.h"
#include "game/core/Fwd.h"

// The game indexes its tables and models with saved numbers, so a loaded record is first brought into their range.
// Every change is logged, with the file that the record was read from.
namespace VELMODEV {

void BringIntoRange(DB::User& user, std::string_view file);
/// Only the oldest layout kept one star level for the whole game; this version writes -1 there. A higher one in a
/// record that names this version was typed in by hand, and would clear parks in the old layout's conversion.
void BringOldLayoutMarkIntoRange(DB::User& user, std::string_view file);
/// The player is on a stage reached before, or on the way into the one that the map opens after a complete one; any
/// other stage becomes the furthest one reached.
void BringSelectedStageIntoRange(DB::User& user, std::string_view file);
void BringIntoRange(TutorialData& tutorial, std::string_view file);
void BringIntoRange(StageData& record, Stage stage, std::string_view file);

} // namespace VELMODEV
