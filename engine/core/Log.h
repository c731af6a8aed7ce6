#pragma once

#include <exception>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/Event.h"
#include "engine/core/PerRun.h"
#include "engine/core/ScopeExit.h"

namespace engine {

/// A notice is no error, but the player should hear of it whatever the threshold: a file kept aside, saving that
/// works again.
enum class LogLevel { Info, Warning, Notice, Error, Exception };

/// The run's log: PerRun<Logbook>(). It keeps nothing; hosts, viewers and reporters subscribe. Main thread only.
struct Logbook {
    /// Lines below this level are dropped, notices excepted.
    LogLevel threshold = LogLevel::Info;
    /// Errors and exceptions so far.
    int errorCount = 0;
    Event<LogLevel, const std::string&> onLine;
};

void WriteLog(LogLevel level, const std::string& line);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogNotice(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Notice, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs a callback; an exception ends it and is logged, and the caller goes on.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (...) {
        LogCurrentException();
    }
}

/// A type's name without its namespaces.
std::string ShortTypeName(const std::type_info& type);

} // namespace engine
