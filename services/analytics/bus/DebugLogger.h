#pragma once

#include <string_view>

namespace Tamberlo::Core::AnalyticsV2::DebugLogger {

/// Silent unless this is a developer build, or release logging is switched on.
void Log(std::string_view className, std::string_view funcName, std::string_view text);
/// The same line, in every build.
void LogAlways(std::string_view className, std::string_view funcName, std::string_view text);

} // namespace Tamberlo::Core::AnalyticsV2::DebugLogger
