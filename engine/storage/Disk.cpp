#include "engine/storage/Disk.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/ScopeExit.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

void Check(bool succeeded, const std::string& path) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), path);
}

/// A rename is on the device only once its folder is. Some file systems cannot promise that, which is no failure.
void FlushFolderOf(const std::string& path) {
    const int folder = open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

} // namespace

void Disk::Write(const std::string& path, std::string_view content, Durability durability) {
    fs::create_directories(fs::path(path).parent_path());
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    Check(file >= 0, path);
    const ScopeExit closeFile{[file] { close(file); }};

    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        Check(written >= 0, path);
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    if (durability == Durability::Device) Check(fsync(file) == 0, path);
}

void Disk::Rename(const std::string& from, const std::string& to, Durability durability) {
    Check(std::rename(from.c_str(), to.c_str()) == 0, to);
    if (durability == Durability::Device) FlushFolderOf(to);
}

void Disk::Remove(const std::string& path) { fs::remove(path); }

} // namespace engine
