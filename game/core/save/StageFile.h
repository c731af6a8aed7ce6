#pragma once

#include <string>

#include "game/core/save/StageData.h"

// A stage record as JSON, where workers are keyed by text.
namespace VELMODEV {

std::string StageToJson(const StageData& record);
/// Also reads the earlier layout, whose worker keys look like "Clean01". Raises an exception for an invalid record.
StageData StageFromJson(const std::string& json);

} // namespace VELMODEV
