#pragma once

#include "game/core/Enums.h"
#include "game/core/Fwd.h"

// The game indexes its tables and models with saved numbers, so a loaded record is first brought into their range.
// Every change is logged.
namespace VELMODEV {

void BringIntoRange(DB::User& user);
/// The player is on a stage reached before, or on the way into the one that the map opens after a complete one; any
/// other stage becomes the furthest one reached.
void BringSelectedStageIntoRange(DB::User& user);
void BringIntoRange(TutorialData& tutorial);
void BringIntoRange(StageData& record, Stage stage);

} // namespace VELMODEV
