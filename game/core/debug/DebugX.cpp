/*
 * Passes messages to the engine's log at three levels through one helper, and adds a build check
 * and an assertion.
 */
#include "game/core/debug/DebugX.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace VELMODEV {
namespace {

// The message "Opened" with a node named "Door" is written as "Opened (Door)"; a null context
// leaves it unchanged.
void Write(LogLevel level, const std::string& message, const Ref<Node>& context) {
    WriteLog(level, context ? fmt::format("{} ({})", message, context->name) : message);
}

} // namespace

bool DebugX::isDebugBuild() { return Runtime::Current().Options().developerBuild; }

void DebugX::Log(const std::string& message, const Ref<Node>& context) { Write(LogLevel::Info, message, context); }

void DebugX::LogWarning(const std::string& message, const Ref<Node>& context) {
    Write(LogLevel::Warning, message, context);
}

void DebugX::LogError(const std::string& message, const Ref<Node>& context) {
    Write(LogLevel::Error, message, context);
}

// Does not depend on the kind of build, unlike the standard assert macro, which NDEBUG removes.
void DebugX::Assert(bool condition) {
    if (!condition) throw std::logic_error("Assertion failed.");
}

} // namespace VELMODEV
