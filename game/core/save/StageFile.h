#pragma once

#include <string>
#include <string_view>

#include "game/core/save/StageData.h"

// A stage record as JSON, where workers are keyed by text.
namespace VELMODEV {

std::string StageToJson(const StageData& record);
/// Also reads the earlier layout, whose worker keys look like "Clean01". Raises an exception for an invalid record; a
/// worker left out is logged with the file's name.
StageData StageFromJson(const std::string& json, std::string_view fileName);

} // namespace VELMODEV
