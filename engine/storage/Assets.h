#pragma once

#include <optional>
#include <string>

// The read-only data that ships with the game. Paths are relative to the asset folder, extension included.
namespace engine {

/// The full path of a shipped file, or of one that the build generates; nothing when there is neither.
std::optional<std::string> FindAsset(const std::string& path);
std::optional<std::string> ReadAsset(const std::string& path);

} // namespace engine
