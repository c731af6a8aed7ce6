#include "engine/storage/Disk.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/ScopeExit.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

void Check(bool succeeded, const std::string& path) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), path);
}

/// A rename is on the device only once its folder is. Some file systems cannot promise that, which is no failure.
void FlushFolder(const fs::path& folder) {
    const int opened = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened < 0) return;
    fsync(opened);
    close(opened);
}

void WriteAll(int file, std::string_view content, const std::string& path) {
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        // A full disk first takes part of a write, and refuses only the next.
        if (written == 0) errno = ENOSPC;
        Check(written > 0, path);
        content.remove_prefix(static_cast<std::size_t>(written));
    }
}

/// The length of the file without a last line that has no line feed.
off_t WholeLinesIn(int file, off_t size, const std::string& path) {
    char last = '\n';
    if (size == 0 || (pread(file, &last, 1, size - 1) == 1 && last == '\n')) return size;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    Check(pread(file, bytes.data(), bytes.size(), 0) == size, path);
    const std::size_t end = bytes.rfind('\n');
    return end == std::string::npos ? 0 : static_cast<off_t>(end + 1);
}

} // namespace

void Disk::Write(const std::string& path, std::string_view content, Durability durability) {
    fs::create_directories(fs::path(path).parent_path());
    // Whatever stands at the name, a link above all, is never written through.
    Check(unlink(path.c_str()) == 0 || errno == ENOENT, path);
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    Check(file >= 0, path);
    const ScopeExit closeFile{[file] { close(file); }};

    WriteAll(file, content, path);
    if (durability == Durability::Device) Check(fsync(file) == 0, path);
}

void Disk::Append(const std::string& path, std::string_view line) {
    fs::create_directories(fs::path(path).parent_path());
    // Not blocking: a pipe at the name would otherwise wait for a reader.
    const int file =
        open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, S_IRUSR | S_IWUSR);
    Check(file >= 0, path);
    const ScopeExit closeFile{[file] { close(file); }};
    struct stat facts{};
    Check(fstat(file, &facts) == 0, path);
    if (!S_ISREG(facts.st_mode)) throw std::system_error(EINVAL, std::generic_category(), path + " is no file");

    const off_t whole = WholeLinesIn(file, facts.st_size, path);
    if (whole < facts.st_size) Check(ftruncate(file, whole) == 0, path);
    try {
        WriteAll(file, line, path);
    } catch (...) {
        // Takes back what the write took, which needs no room. Should even that fail, the next append drops it.
        const int undone = ftruncate(file, whole);
        static_cast<void>(undone);
        throw;
    }
}

void Disk::Rename(const std::string& from, const std::string& to, Durability durability) {
    Check(std::rename(from.c_str(), to.c_str()) == 0, to);
    if (durability == Durability::Device) FlushFolder(fs::path(to).parent_path());
}

void Disk::FlushFiles(std::span<const std::string> paths) {
    std::vector<int> failures(paths.size(), 0);
    {
        std::vector<std::jthread> flushes;
        flushes.reserve(paths.size());
        for (std::size_t index = 0; index < paths.size(); ++index) {
            flushes.emplace_back([path = paths[index].c_str(), &failure = failures[index]] {
                const int file = open(path, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
                if (file < 0 || fsync(file) != 0) failure = errno;
                if (file >= 0) close(file);
            });
        }
    }
    for (std::size_t index = 0; index < paths.size(); ++index) {
        if (failures[index] != 0) throw std::system_error(failures[index], std::generic_category(), paths[index]);
    }
}

void Disk::FlushFolders(std::span<const std::string> paths) {
    std::set<fs::path> folders;
    for (const std::string& path : paths) folders.insert(fs::path(path).parent_path());
    for (const fs::path& folder : folders) FlushFolder(folder);
}

void Disk::Remove(const std::string& path) { fs::remove(path); }

} // namespace engine
