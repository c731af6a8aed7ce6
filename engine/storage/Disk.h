#pragma once

#include <string>
#include <string_view>

namespace engine {

/// How hard a write tries to outlast a disaster.
enum class Durability {
    Process, ///< Survives the game being killed.
    Device ///< Survives a power cut. Costs milliseconds.
};

/// The few operations by which the FileStore changes files. Each raises an exception when it fails. Provide a subclass
/// to make them fail at will.
class Disk {
public:
    virtual ~Disk() = default;

    /// Not atomic. Creates the folders on the way.
    virtual void Write(const std::string& path, std::string_view content, Durability durability);
    /// Atomic; replaces whatever is at `to`.
    virtual void Rename(const std::string& from, const std::string& to, Durability durability);
    virtual void Remove(const std::string& path);
};

} // namespace engine
