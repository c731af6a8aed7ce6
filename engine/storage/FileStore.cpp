#include "engine/storage/FileStore.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/StepParts.h"

// A file is replaced by writing it beside its place and renaming it. A group stages all its files that way first, then
// writes a journal that names them. The journal's own rename is the moment at which the group counts as saved: whoever
// finds a journal finishes the renames. A write alone is a group of one. A group that fails stays in memory, and every
// later write joins it in another try: written alone, it would run ahead of the files that it belongs with, and a file
// that its owner never writes again would otherwise never land.
//
// A group made to outlast a power cut is written, journalled and renamed as any other, so it has landed, for a game
// killed right after, when the call returns; then the flusher's thread asks the device to take its files and then the
// folders that they were renamed into, one group after the other. Until it has, a power cut may take the group back, as
// it may any save made for the process alone; once it has, the group is on the device.
namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kJournal = "save.journal";
constexpr const char* kStaged = ".staged";
constexpr const char* kDamaged = ".damaged";
/// The parts of a save that a slow step tells apart.
constexpr const char* kWriting = "save: files written";
constexpr const char* kRenaming = "save: files renamed into place";

bool IsThere(const std::string& fullPath) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(fullPath, ignored));
}

bool IsFolder(const fs::path& fullPath) {
    std::error_code ignored;
    return fs::is_directory(fs::symlink_status(fullPath, ignored));
}

bool IsPlainFile(const fs::path& fullPath) {
    std::error_code ignored;
    return fs::is_regular_file(fs::symlink_status(fullPath, ignored));
}

/// Whether a path names a file within the folder. A name that holds a nul names no file: the system would read it as
/// ending there, at another file.
bool StaysInside(const fs::path& relative) {
    return !relative.empty() && relative.is_relative() && std::ranges::find(relative, "..") == relative.end() &&
           relative.native().find('\0') == std::string::npos;
}

template <class Operation>
bool Attempt(std::string_view verb, std::string_view what, Operation&& operation) {
    try {
        operation();
        return true;
    } catch (const std::exception& error) {
        LogError("Could not {} {}: {}", verb, what, error.what());
        return false;
    }
}

} // namespace

class FileStore::Flusher {
public:
    Flusher() : thread([this] { Run(); }) {}
    ~Flusher() {
        Settle();
        {
            const std::scoped_lock lock(mutex);
            stopping = true;
        }
        wake.notify_all();
    }
    Flusher(const Flusher&) = delete;
    Flusher& operator=(const Flusher&) = delete;

    /// The disk's own flushes, which it stays alive for, or the flushes done here when nothing shares it.
    void Hand(Disk& disk, std::vector<std::string> paths) {
        Job job{disk.weak_from_this().lock(), std::move(paths)};
        if (!job.disk) {
            Flush(disk, job.paths);
            return;
        }
        {
            const std::scoped_lock lock(mutex);
            jobs.push_back(std::move(job));
        }
        wake.notify_all();
    }

    void Settle() {
        std::unique_lock lock(mutex);
        settled.wait(lock, [this] { return jobs.empty() && !busy; });
    }

    /// What the device refused since last asked.
    std::vector<std::string> TakeFailures() {
        const std::scoped_lock lock(mutex);
        return std::exchange(failures, {});
    }

private:
    struct Job {
        std::shared_ptr<Disk> disk;
        std::vector<std::string> paths;
    };

    void Run() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (jobs.empty()) return;
            Job job = std::move(jobs.front());
            jobs.pop_front();
            busy = true;
            lock.unlock();
            Flush(*job.disk, job.paths);
            job.disk.reset();
            lock.lock();
            busy = false;
            settled.notify_all();
        }
    }

    void Flush(Disk& disk, const std::vector<std::string>& paths) {
        std::vector<std::string> there;
        std::ranges::copy_if(paths, std::back_inserter(there),
                             [](const std::string& path) { return IsPlainFile(path); });
        try {
            try {
                disk.FlushFiles(there);
            } catch (const std::system_error& error) {
                // A file removed meanwhile needs no flush; the others have had theirs.
                if (error.code() != std::errc::no_such_file_or_directory) throw;
            }
            disk.FlushFolders(there);
        } catch (const std::exception& error) {
            const std::scoped_lock lock(mutex);
            failures.emplace_back(error.what());
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable settled;
    std::deque<Job> jobs;
    std::vector<std::string> failures;
    bool busy = false;
    bool stopping = false;
    std::jthread thread;
};

FileStore::FileStore()
    : folder(fs::absolute(Runtime::Current().Options().dataFolder).lexically_normal()),
      flusher(std::make_unique<Flusher>()) {
    Attempt("finish", "the last save", [this] { FinishJournal(Durability::Device); });
    RemoveReplacedVersions();
}

FileStore::~FileStore() = default;

void FileStore::Settle() {
    flusher->Settle();
    ReportUnflushed();
}

void FileStore::ReportUnflushed() {
    for (const std::string& failure : flusher->TakeFailures()) {
        LogError("Could not put a save on the device: {}", failure);
    }
}

void FileStore::RemoveReplacedVersions() const {
    std::vector<std::string> left;
    std::error_code unreadable;
    for (auto entry =
             fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, unreadable);
         !unreadable && entry != fs::recursive_directory_iterator(); entry.increment(unreadable)) {
        if (IsReplacedVersion(entry->path()) && IsPlainFile(entry->path())) left.push_back(entry->path());
    }
    for (const std::string& path : left) Attempt("delete", path, [&] { PerRun<Disk>().Remove(path); });
}

std::string FileStore::PathOf(const std::string& path) const { return (fs::path(folder) / path).lexically_normal(); }

bool FileStore::Exists(const std::string& path) const {
    const std::string fullPath = PathOf(path);
    return grouped.contains(fullPath) || IsThere(fullPath);
}

std::optional<std::string> FileStore::Read(const std::string& path) const {
    const std::string fullPath = PathOf(path);
    const auto waiting = grouped.find(fullPath);
    return waiting == grouped.end() ? ReadFile(fullPath) : waiting->second;
}

std::optional<std::uintmax_t> FileStore::SizeOf(const std::string& path) const {
    const std::string fullPath = PathOf(path);
    if (const auto waiting = grouped.find(fullPath); waiting != grouped.end()) return waiting->second.size();
    if (!IsPlainFile(fullPath)) return std::nullopt;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(fullPath, error);
    return error ? std::nullopt : std::optional(size);
}

bool FileStore::Write(const std::string& path, std::string content, Durability durability,
                      std::string_view failureLeadIn) {
    grouped[PathOf(path)] = std::move(content);
    groupDurability = std::max(groupDurability, durability);
    if (openGroups == 0) CommitGroup(failureLeadIn);
    return openGroups > 0 || grouped.empty();
}

bool FileStore::Append(const std::string& path, std::string_view line) {
    const StepPart part("save: lines appended");
    const std::string fullPath = PathOf(path);
    if (const auto waiting = grouped.find(fullPath); waiting != grouped.end()) {
        // The file on the disk is about to be replaced: the line would be lost with it.
        std::string& content = waiting->second;
        const std::size_t end = content.rfind('\n');
        content.resize(end == std::string::npos ? 0 : end + 1);
        content += line;
        if (openGroups == 0) CommitGroup();
        return openGroups > 0 || grouped.empty();
    }
    // Marked first, so that saving counts as working again only once the file takes a line.
    unappended.insert(fullPath);
    return Written(path, {}, [&] {
        ClearWayTo(fullPath);
        if (IsThere(fullPath) && !IsPlainFile(fullPath)) KeepAside(fullPath, "is no plain file");
        PerRun<Disk>().Append(fullPath, line);
        unappended.erase(fullPath);
    });
}

void FileStore::MoveAside(const std::string& path) {
    const std::string fullPath = PathOf(path);
    if (!IsThere(fullPath)) return;
    Attempt("move aside", path,
            [&] { KeepAside(fullPath, IsFolder(fullPath) ? "is a folder where a file belongs" : "cannot be read"); });
}

void FileStore::Remove(const std::string& path) {
    const std::string fullPath = PathOf(path);
    grouped.erase(fullPath);
    unappended.erase(fullPath);
    Attempt("delete", path, [&] { PerRun<Disk>().Remove(fullPath); });
}

void FileStore::EmptyFolder(const std::string& path) {
    const fs::path emptied = PathOf(path);
    std::erase_if(grouped, [&](const auto& entry) { return fs::path(entry.first).parent_path() == emptied; });
    std::erase_if(unappended, [&](const std::string& fullPath) { return fs::path(fullPath).parent_path() == emptied; });
    std::vector<std::string> files;
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(PathOf(path), missing)) {
        if (!entry.is_directory(missing)) files.push_back(entry.path());
    }
    for (const std::string& file : files) Remove(file);
}

void FileStore::KeepAside(const std::string& fullPath, std::string_view why) {
    std::string aside = fullPath + kDamaged;
    for (int copy = 2; IsThere(aside); ++copy) aside = fmt::format("{}{}{}", fullPath, kDamaged, copy);
    PerRun<Disk>().Rename(fullPath, aside, Durability::Device);
    LogNotice("{} {} and has been kept as {}", fullPath, why, aside);
}

void FileStore::ClearWayTo(const std::string& fullPath) {
    const fs::path relative = fs::path(fullPath).lexically_relative(folder);
    if (!StaysInside(relative)) return;
    fs::path on = folder;
    for (auto part = relative.begin(); part != std::prev(relative.end()); ++part) {
        on /= *part;
        std::error_code ignored;
        // A link to a folder is taken as the player's own arrangement.
        if (!IsThere(on) || fs::is_directory(fs::status(on, ignored))) continue;
        KeepAside(on, "is a file where a folder belongs");
    }
    for (const std::string& name : {fullPath, fullPath + kStaged}) {
        if (IsFolder(name)) KeepAside(name, "is a folder where a file belongs");
    }
}

template <class Operation>
bool FileStore::Written(std::string_view what, std::string_view failureLeadIn, Operation&& operation) {
    try {
        operation();
    } catch (const std::exception& error) {
        // Set before the line: whoever hears of it may write in turn.
        if (std::exchange(failing, true)) return false;
        if (failureLeadIn.empty()) {
            LogError("Could not write {}: {}. Until saving works again, nothing more is said of it.", what,
                     error.what());
        } else {
            LogError("{}{}", failureLeadIn, error.what());
        }
        return false;
    }
    if (failing && grouped.empty() && unappended.empty()) {
        failing = false;
        LogNotice("Saving works again.");
    }
    return true;
}

void FileStore::Replace(const std::string& fullPath, const std::string& content, Durability durability) {
    ClearWayTo(fullPath);
    Disk& disk = PerRun<Disk>();
    {
        const StepPart part(kWriting);
        disk.Write(fullPath + kStaged, content, durability);
    }
    const StepPart part(kRenaming);
    disk.Rename(fullPath + kStaged, fullPath, durability);
}

void FileStore::CommitGroup(std::string_view failureLeadIn) {
    // A write made while a failure is being told joins the next try.
    if (grouped.empty() || committing) return;
    const StepPart part("save");
    committing = true;
    const ScopeExit done{[this] { committing = false; }};
    ReportUnflushed();
    const Durability durability = std::exchange(groupDurability, Durability::Process);
    const std::string what =
        grouped.size() == 1 ? fs::path(grouped.begin()->first).lexically_relative(folder).string() : "a group of saves";
    std::vector<std::string> landed;
    const bool wrote = Written(what, failureLeadIn, [&] {
        FinishJournal(Durability::Process);
        if (grouped.size() == 1) {
            Replace(grouped.begin()->first, grouped.begin()->second, Durability::Process);
        } else {
            std::string journal;
            const std::string journalPath = PathOf(kJournal);
            {
                const StepPart writing(kWriting);
                for (const auto& [fullPath, content] : grouped) {
                    ClearWayTo(fullPath);
                    PerRun<Disk>().Write(fullPath + kStaged, content, Durability::Process);
                    journal += fs::path(fullPath).lexically_relative(folder).string() + '\n';
                }
                // The journal counts only once renamed, and that comes after the files that it names are staged.
                ClearWayTo(journalPath);
                PerRun<Disk>().Write(journalPath + kStaged, journal, Durability::Process);
            }
            const StepPart renaming(kRenaming);
            journalPending = true;
            PerRun<Disk>().Rename(journalPath + kStaged, journalPath, Durability::Process);
            FinishJournal(Durability::Process);
        }
        for (const auto& entry : grouped) {
            unappended.erase(entry.first);
            landed.push_back(entry.first);
        }
        grouped.clear();
    });
    if (!wrote) {
        groupDurability = std::max(groupDurability, durability);
    } else if (durability == Durability::Device) {
        flusher->Hand(PerRun<Disk>(), std::move(landed));
    }
}

void FileStore::FinishJournal(Durability durability) {
    if (!journalPending) return;
    const std::string journalPath = PathOf(kJournal);
    if (IsThere(journalPath) && !IsPlainFile(journalPath)) {
        KeepAside(journalPath, "is no plain file, as a journal of saves must be");
    } else if (const auto journal = ReadFile(journalPath)) {
        Disk& disk = PerRun<Disk>();
        bool sound = true;
        std::vector<std::string> renamed;
        std::istringstream lines(*journal);
        for (std::string line; std::getline(lines, line);) {
            const std::string fullPath = PathOf(line);
            if (!StaysInside(line) || !IsPlainFile(fullPath + kStaged)) continue;
            // Only a damaged journal names a folder, which may well hold saves of its own: it stays as it is.
            if (IsFolder(fullPath)) {
                sound = false;
                continue;
            }
            disk.Rename(fullPath + kStaged, fullPath, Durability::Process);
            renamed.push_back(fullPath);
        }
        // The journal goes only once every rename it names is on the device.
        if (durability == Durability::Device) disk.FlushFolders(renamed);
        if (sound) {
            disk.Remove(journalPath);
        } else {
            KeepAside(journalPath, "names a folder where a save belongs");
        }
    }
    journalPending = false;
}

FileStore& Files() { return PerRun<FileStore>(); }

SaveGroup::SaveGroup(Durability durability) : store(Files()) {
    ++store.openGroups;
    store.groupDurability = std::max(store.groupDurability, durability);
}

SaveGroup::~SaveGroup() {
    if (--store.openGroups == 0) store.CommitGroup();
}

std::optional<std::string> ReadFile(const std::string& fullPath) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(fullPath, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(fullPath, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

} // namespace engine
