#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Disk.h"

namespace engine {

/// The files of the persistent-data folder; reach it through Files(). A path is relative to that folder, or a full one
/// from PathOf. Nothing here raises an exception: a failure is logged as an error, and writes that keep failing are
/// reported once. A file that could not be written stays pending, as reads see it, and is tried again with every later
/// write until it lands or is removed; once nothing is pending and every file that refused a line has taken one, a
/// notice says that saving works again. Nothing is
/// written through a link, and what
/// stands in the way of a file inside the folder (a folder at its name, a file at the name of one of its folders) is
/// moved aside. Main thread only.
///
/// A save made to outlast a power cut lands as any other does, before the call returns, and so outlasts the game being
/// killed at once; a thread of the store's own then waits for the device to take its files, one save after the other in
/// the order they were made, so that the game's step never waits for the device.
class FileStore {
public:
    /// Finishes a grouped save that the last run left half done, and removes the old versions of files that a run
    /// killed before it could remove them left behind.
    FileStore();
    /// Waits for the device to take every save made to outlast a power cut.
    ~FileStore();
    FileStore(const FileStore&) = delete;
    FileStore& operator=(const FileStore&) = delete;

    std::string PathOf(const std::string& path) const;
    bool Exists(const std::string& path) const;
    /// Nothing when the file is missing or cannot be read.
    std::optional<std::string> Read(const std::string& path) const;
    /// What Read would give, in bytes; nothing when that is not a plain file.
    std::optional<std::uintmax_t> SizeOf(const std::string& path) const;

    /// Replaces the file in one step, so that after a failure the old one is still whole. Creates missing folders.
    /// A failure that starts a spell of them is logged as `failureLeadIn` and the error, when the caller gives one.
    bool Write(const std::string& path, std::string content, Durability durability = Durability::Process,
               std::string_view failureLeadIn = {});
    /// Adds a line, which ends with a line feed, to the end of a file: whole or not at all. A file that is waiting to
    /// be written takes the line in its waiting copy.
    bool Append(const std::string& path, std::string_view line);
    /// Keeps a damaged file under an unused name, for whoever wants to rescue it, and says so in the log.
    void MoveAside(const std::string& path);
    void Remove(const std::string& path);
    /// Deletes every file directly in a folder.
    void EmptyFolder(const std::string& path);
    /// Returns once the device has taken every save made so far to outlast a power cut, and logs whatever it refused.
    void Settle();

private:
    friend class SaveGroup;
    class Flusher;

    void ReportUnflushed();

    void CommitGroup(std::string_view failureLeadIn = {});
    void Replace(const std::string& fullPath, const std::string& content, Durability durability);
    void FinishJournal(Durability durability);
    void RemoveReplacedVersions() const;
    /// Raise an exception when they fail.
    void ClearWayTo(const std::string& fullPath);
    void KeepAside(const std::string& fullPath, std::string_view why);
    /// Runs a write of the files, and tells the log when writing starts failing and when it works again.
    template <class Operation>
    bool Written(std::string_view what, std::string_view failureLeadIn, Operation&& operation);

    std::string folder;
    /// What the open groups have written so far, and what failed to land, by full path.
    std::map<std::string, std::string> grouped;
    int openGroups = 0;
    /// Whether the disk may hold a journal. Nothing else is written until it has been carried out.
    bool journalPending = true;
    Durability groupDurability = Durability::Process;
    /// The files that have taken no line since an append to them failed.
    std::set<std::string> unappended;
    /// Whether a spell of failures has been reported and has not ended.
    bool failing = false;
    bool committing = false;
    /// Last, so that it goes first, waiting for what it still has to put on the device.
    std::unique_ptr<Flusher> flusher;
};

FileStore& Files();

/// The writes made while it lives land together or not at all; reads already see them. Groups nest, and land when the
/// outermost ends, as durably as any of them asked. Never hold one across a wait: nothing is saved meanwhile.
class [[nodiscard]] SaveGroup {
public:
    explicit SaveGroup(Durability durability = Durability::Device);
    SaveGroup(const SaveGroup&) = delete;
    SaveGroup& operator=(const SaveGroup&) = delete;
    ~SaveGroup();

private:
    FileStore& store;
};

/// The bytes of any file, by its full path.
std::optional<std::string> ReadFile(const std::string& fullPath);

} // namespace engine
