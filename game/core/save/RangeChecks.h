#pragma once

#include "game/core/Enums.h"
#include "game/core/Fwd.h"

// The game indexes its tables and models with saved numbers, so a loaded record is first brought into their range.
// Every change is logged.
namespace VELMODEV {

void BringIntoRange(DB::User& user);
void BringIntoRange(TutorialData& tutorial);
void BringIntoRange(StageData& record, Stage stage);

} // namespace VELMODEV
