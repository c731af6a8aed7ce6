#include "engine/storage/FileStore.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

// A file is replaced by writing it beside its place and renaming it. A group stages all its files that way first, then
// writes a journal that names them. The journal's own rename is the moment at which the group counts as saved: whoever
// finds a journal finishes the renames. A group that fails stays in memory, and every later write joins it in another
// try: written alone, it would run ahead of the files that it belongs with.
namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kJournal = "save.journal";
constexpr const char* kStaged = ".staged";
constexpr const char* kDamaged = ".damaged";

bool IsThere(const std::string& fullPath) {
    std::error_code ignored;
    return fs::exists(fullPath, ignored);
}

bool StaysInside(const fs::path& relative) {
    return relative.is_relative() && std::ranges::find(relative, "..") == relative.end();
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

FileStore::FileStore() : folder(fs::absolute(Runtime::Current().Options().dataFolder).lexically_normal()) {
    Attempt("finish", "the last save", [this] { FinishJournal(Durability::Device); });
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

bool FileStore::Write(const std::string& path, std::string content, Durability durability) {
    if (openGroups > 0 || !grouped.empty()) {
        grouped[PathOf(path)] = std::move(content);
        groupDurability = std::max(groupDurability, durability);
        if (openGroups == 0) CommitGroup();
        return openGroups > 0 || grouped.empty();
    }
    return Attempt("write", path, [&] {
        FinishJournal(durability);
        Replace(PathOf(path), content, durability);
    });
}

void FileStore::MoveAside(const std::string& path) {
    const std::string fullPath = PathOf(path);
    if (!IsThere(fullPath)) return;
    std::string aside = fullPath + kDamaged;
    for (int copy = 2; IsThere(aside); ++copy) aside = fmt::format("{}{}{}", fullPath, kDamaged, copy);
    if (Attempt("move aside", path, [&] { PerRun<Disk>().Rename(fullPath, aside, Durability::Device); })) {
        LogWarning("{} cannot be read and has been kept as {}", path, aside);
    }
}

void FileStore::Remove(const std::string& path) {
    const std::string fullPath = PathOf(path);
    grouped.erase(fullPath);
    Attempt("delete", path, [&] { PerRun<Disk>().Remove(fullPath); });
}

void FileStore::EmptyFolder(const std::string& path) {
    std::vector<std::string> files;
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(PathOf(path), missing)) {
        if (!entry.is_directory(missing)) files.push_back(entry.path());
    }
    for (const std::string& file : files) Remove(file);
}

void FileStore::Replace(const std::string& fullPath, const std::string& content, Durability durability) {
    Disk& disk = PerRun<Disk>();
    disk.Write(fullPath + kStaged, content, durability);
    disk.Rename(fullPath + kStaged, fullPath, durability);
}

void FileStore::CommitGroup() {
    const Durability durability = std::exchange(groupDurability, Durability::Process);
    if (grouped.empty()) return;
    Attempt("write", "a group of saves", [&] {
        FinishJournal(durability);
        if (grouped.size() == 1) {
            Replace(grouped.begin()->first, grouped.begin()->second, durability);
        } else {
            std::string journal;
            for (const auto& [fullPath, content] : grouped) {
                PerRun<Disk>().Write(fullPath + kStaged, content, durability);
                journal += fs::path(fullPath).lexically_relative(folder).string() + '\n';
            }
            journalPending = true;
            Replace(PathOf(kJournal), journal, durability);
            FinishJournal(durability);
        }
        grouped.clear();
    });
}

void FileStore::FinishJournal(Durability durability) {
    if (!journalPending) return;
    if (const auto journal = ReadFile(PathOf(kJournal))) {
        Disk& disk = PerRun<Disk>();
        std::istringstream lines(*journal);
        for (std::string line; std::getline(lines, line);) {
            const std::string fullPath = PathOf(line);
            if (StaysInside(line) && IsThere(fullPath + kStaged)) disk.Rename(fullPath + kStaged, fullPath, durability);
        }
        disk.Remove(PathOf(kJournal));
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
