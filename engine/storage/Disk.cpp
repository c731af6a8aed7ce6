#include "engine/storage/Disk.h"

#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/ScopeExit.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kReplacedMark = ".replaced";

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

bool IsReplacedVersion(const fs::path& path) {
    const std::string name = path.filename().string();
    const std::size_t mark = name.rfind(kReplacedMark);
    if (mark == std::string::npos || mark == 0) return false;
    const std::string_view number = std::string_view(name).substr(mark + kReplacedMark.size());
    return !number.empty() && number.find_first_not_of("0123456789") == std::string_view::npos;
}

/// Keeps the files that renames replace and removals take away under names of their own, and frees them on a thread of
/// its own. Freeing a file whose content the device is still taking waits for the device: the rename or the removal
/// that drops a file's last name would wait there. A file kept by one of them is handed over at the next, so that it
/// has a save's time to go to the device.
class Disk::Remover {
public:
    ~Remover() {
        {
            const std::scoped_lock lock(mutex);
            HandOver();
            stopping = true;
        }
        wake.notify_one();
        if (thread.joinable()) thread.join();
        // Left only when the thread never started.
        for (const std::string& path : due) unlink(path.c_str());
    }

    /// A second name for the regular file at `path`, or nothing when it has none or cannot be given one: the rename
    /// then frees it itself.
    std::string Keep(const std::string& path) {
        std::string kept = NameBeside(path);
        // A name already taken was left by a run that was killed.
        for (int tries = 0; !kept.empty() && tries < 2; ++tries) {
            if (link(path.c_str(), kept.c_str()) == 0) return kept;
            if (errno != EEXIST || unlink(kept.c_str()) != 0) break;
        }
        return {};
    }

    /// Moves the regular file at `path` to a name of its own, or gives nothing when it cannot.
    std::string SetAside(const std::string& path) {
        std::string kept = NameBeside(path);
        return !kept.empty() && std::rename(path.c_str(), kept.c_str()) == 0 ? kept : std::string();
    }

    /// Frees a file kept by Keep or SetAside once the next rename or removal comes.
    void Free(std::string kept) {
        const std::scoped_lock lock(mutex);
        waiting.push_back(std::move(kept));
    }

    /// Hands what the last renames and removals took away to the thread.
    void Next() {
        {
            const std::scoped_lock lock(mutex);
            if (waiting.empty()) return;
            HandOver();
            if (!thread.joinable()) thread = std::jthread([this] { Run(); });
        }
        wake.notify_one();
    }

private:
    /// Nothing when `path` is no regular file.
    std::string NameBeside(const std::string& path) {
        struct stat facts{};
        if (lstat(path.c_str(), &facts) != 0 || !S_ISREG(facts.st_mode)) return {};
        const std::scoped_lock lock(mutex);
        return path + std::string(kReplacedMark) + std::to_string(++named);
    }

    void HandOver() {
        for (std::string& kept : waiting) due.push_back(std::move(kept));
        waiting.clear();
    }

    void Run() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [this] { return stopping || !due.empty(); });
            if (due.empty()) return;
            const std::vector<std::string> removed = std::exchange(due, {});
            lock.unlock();
            // Gone already when a new run cleared what a killed one left.
            for (const std::string& path : removed) unlink(path.c_str());
            lock.lock();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::uint64_t named = 0;
    /// Kept since the last hand-over, and handed over to the thread.
    std::vector<std::string> waiting;
    std::vector<std::string> due;
    bool stopping = false;
    std::jthread thread;
};

Disk::Disk() : remover(std::make_unique<Remover>()) {}

Disk::~Disk() = default;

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
    remover->Next();
    const std::string kept = remover->Keep(to);
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        const int error = errno;
        // The file was not replaced: its second name goes, which frees nothing.
        if (!kept.empty()) unlink(kept.c_str());
        throw std::system_error(error, std::generic_category(), to);
    }
    if (!kept.empty()) remover->Free(kept);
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

void Disk::Remove(const std::string& path) {
    remover->Next();
    // An old version has long been written.
    if (std::string kept = IsReplacedVersion(path) ? std::string() : remover->SetAside(path); !kept.empty()) {
        remover->Free(std::move(kept));
        return;
    }
    fs::remove(path);
}

} // namespace engine
