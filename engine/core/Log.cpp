/*
 * Passes log lines to the run's subscribers, and turns exceptions and type names into readable
 * text.
 */
#include "engine/core/Log.h"

#include <boost/core/demangle.hpp>

namespace engine {

void WriteLog(LogLevel level, const std::string& line) {
    if (!RunStore::Exists()) return;
    Logbook& logbook = PerRun<Logbook>();
    // Counted before the threshold is checked, so dropped errors still count.
    if (level >= LogLevel::Error) ++logbook.errorCount;
    if (level >= logbook.threshold || level == LogLevel::Notice) logbook.onLine(level, line);
}

void LogCurrentException() {
    try {
        // Rethrows to recover the type, so this must be called while an exception is being
        // handled; otherwise the program terminates.
        throw;
    } catch (const std::exception& error) {
        WriteLog(LogLevel::Exception, error.what());
    } catch (...) {
        WriteLog(LogLevel::Exception, "An unknown exception was raised");
    }
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = boost::core::demangle(type.name());
    // Searching back from the first '<' ignores scopes inside template arguments: a::B<c::D>
    // becomes B<c::D>.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace engine
