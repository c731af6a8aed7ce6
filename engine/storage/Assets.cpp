/*
 * Looks in the asset folder first and then in the generated one, so a shipped file hides a
 * generated one with the same path.
 */
#include "engine/storage/Assets.h"

#include <filesystem>

#include <fmt/core.h>

#include "engine/core/Runtime.h"
#include "engine/storage/FileStore.h"

namespace engine {

std::optional<std::string> FindAsset(const std::string& path) {
    const RunOptions& options = Runtime::Current().Options();
    for (const std::string& folder : {options.assetFolder, options.generatedFolder}) {
        std::string fullPath = fmt::format("{}/{}", folder, path);
        std::error_code ignored;
        // With an empty folder, "a.txt" would become "/a.txt", at the top of the file system.
        if (!folder.empty() && std::filesystem::is_regular_file(fullPath, ignored)) return fullPath;
    }
    return std::nullopt;
}

std::optional<std::string> ReadAsset(const std::string& path) {
    const auto fullPath = FindAsset(path);
    return fullPath ? ReadFile(*fullPath) : std::nullopt;
}

} // namespace engine
