/*
 * Creates a uniquely named folder in the system's temporary directory, and ignores errors when
 * removing it.
 */
#include "platform/headless/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace platform {

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "jubilora-XXXXXX") {
    // mkdtemp writes the final name over the Xs, inside path itself.
    if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), "Cannot create " + path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace platform
