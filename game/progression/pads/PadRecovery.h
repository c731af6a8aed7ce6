#pragma once

#include <functional>

#include "game/core/tables/StageSettingData.h"
#include "game/progression/pads/TriggerSaveData.h"

namespace VELMODEV {

/// Works out a lost pad file from what the other saves hold. `isBought` answers for a pad's key; an area counts as
/// paid also when something behind it is, or when `starPoints` cannot be explained without it. Open pads get their full
/// price.
TriggerSaveData RecoverPadState(const StageSettingData& stage, int starPoints,
                                const std::function<bool(const std::string&)>& isBought);

} // namespace VELMODEV
