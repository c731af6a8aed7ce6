#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// How hard a write tries to outlast a disaster.
enum class Durability {
    Process, ///< Survives the game being killed.
    Device ///< Survives a power cut. Costs milliseconds.
};

/// Whether a file is the old version of another, kept by a rename that replaced it or a removal until it is freed. A
/// run that was killed may leave some behind.
bool IsReplacedVersion(const std::filesystem::path& path);

/// The few operations by which the FileStore changes files. Each raises an exception when it fails. None follows a
/// link at the name it is given. Provide a subclass to make them fail at will. The flushes may be called on a thread of
/// the store's own, which keeps the disk alive until they are done.
class Disk : public std::enable_shared_from_this<Disk> {
public:
    Disk();
    /// Frees the old versions that are still kept.
    virtual ~Disk();
    Disk(const Disk&) = delete;
    Disk& operator=(const Disk&) = delete;

    /// Not atomic. Creates the folders on the way, and the file afresh: whatever other than a folder stands at its
    /// name is removed first.
    virtual void Write(const std::string& path, std::string_view content, Durability durability);
    /// Adds to the end of a regular file, creating it and its folders when missing. A write cut short leaves no part of
    /// itself, and an unfinished last line left by an earlier failure is dropped first.
    virtual void Append(const std::string& path, std::string_view line);
    /// Atomic; replaces whatever is at `to` but a folder. A file that it replaces is freed later, on a thread of its
    /// own, once the next rename or removal comes: freeing a file that has just been written may wait for the device
    /// to take it, and a rename that replaces a file is how every save lands. Until then the old version keeps a name
    /// of its own beside the file (IsReplacedVersion).
    virtual void Rename(const std::string& from, const std::string& to, Durability durability);
    /// Puts files written for the process alone on the device, all at once: the device then waits once for them all
    /// rather than once for each.
    virtual void FlushFiles(std::span<const std::string> paths);
    /// Puts what was renamed into these paths on the device: their folders, each once.
    virtual void FlushFolders(std::span<const std::string> paths);
    /// A regular file goes at once from its name, and is freed later, as one that a rename replaces.
    virtual void Remove(const std::string& path);

private:
    class Remover;

    std::unique_ptr<Remover> remover;
};

} // namespace engine
