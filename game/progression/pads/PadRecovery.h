#pragma once

#include <functional>
#include <set>
#include <string>

#include "game/core/tables/StageSettingData.h"
#include "game/progression/pads/TriggerSaveData.h"

namespace VELMODEV {

using PaidPads = std::set<std::string>;

/// Adds a pad to `paid` with everything that it needed, each followed once. A key that the stage has no pad for is
/// neither added nor followed.
void MarkPaid(const StageSettingData& stage, const std::string& key, PaidPads& paid);

/// The pad save that the paid pads leave, in the order of the stage's pads: paid areas open, the "End" pad at 0 once
/// it is paid, each pad whose prerequisites are all paid on offer at its full price, and each one with only some of
/// them paid waiting with those. An area that is not open is left to its star points.
TriggerSaveData LayOutPads(const StageSettingData& stage, const PaidPads& paid);

/// Works out a lost pad file from what the other saves hold. `isBought` answers for a pad's key; an area counts as
/// paid also when something behind it is, or when `starPoints` cannot be explained without it. Open pads get their full
/// price.
TriggerSaveData RecoverPadState(const StageSettingData& stage, int starPoints,
                                const std::function<bool(const std::string&)>& isBought);

} // namespace VELMODEV
