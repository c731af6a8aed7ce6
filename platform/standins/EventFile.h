#pragma once

#include <cstddef>
#include <string>

#include "engine/storage/Json.h"

namespace platform {

inline constexpr const char* kEventFileName = "events.jsonl";
/// A file that would grow past this many bytes loses its older half.
inline constexpr std::size_t kEventFileLimit = 2 << 20;

/// Appends what a service was told, as {"time", "service", "event", "data"}. A line that cannot be written is dropped.
void RecordEvent(const std::string& service, const std::string& event, engine::Json data = engine::Json::object());

} // namespace platform
