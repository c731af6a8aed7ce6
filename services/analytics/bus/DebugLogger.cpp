/*
 * Builds one tagged line from class, function and text, with Log adding the build check and
 * leaving the formatting to LogAlways, so both print the same shape.
 */
#include "services/analytics/bus/DebugLogger.h"

#include "engine/core/Log.h"
#include "services/app/settings/BuildSetting.h"

namespace Tamberlo::Core::AnalyticsV2::DebugLogger {

void Log(std::string_view className, std::string_view funcName, std::string_view text) {
    if (BuildSetting::IS_DEV() || BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE()) LogAlways(className, funcName, text);
}

void LogAlways(std::string_view className, std::string_view funcName, std::string_view text) {
    // The parts "Sender", "Init" and "ok" come out as "[Tamberlo.AnalyticsV2.Sender.Init] ok".
    engine::Log("[Tamberlo.AnalyticsV2.{}.{}] {}", className, funcName, text);
}

} // namespace Tamberlo::Core::AnalyticsV2::DebugLogger
