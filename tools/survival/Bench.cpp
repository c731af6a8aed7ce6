/*
 * Runs a check and turns an exception from it into a printed finding, with the saves copied before
 * the check started, since the check may change them in place.
 */
#include "tools/survival/Bench.h"

#include <fmt/core.h>
#include <unistd.h>

namespace survival {

bool Bench::Check(const std::string& name, const Path& saves, const std::function<void()>& check) {
    const Path before = Folder("before");
    CopyFolder(saves, before);
    ++checks;
    try {
        check();
        return true;
    } catch (const std::exception& error) {
        // The process id keeps runs apart.
        const Path kept = std::filesystem::temp_directory_path() / fmt::format("survival-{}-{}", getpid(), ++findings);
        CopyFolder(before, kept);
        fmt::print("FAILED {} (from the saves in {}): {}\n", name, kept.string(), error.what());
        return false;
    }
}

} // namespace survival
