/*
 * Finds the folders for saves and for shipped data, and locks the save folder against a second
 * copy of the game. The lock sits on an open descriptor of the folder itself, so it needs no lock
 * file and ends with the descriptor.
 */
#include "platform/desktop/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

namespace {

// For /opt/game/jubilora, "assets" gives /opt/game/assets if that exists. For /usr/bin/jubilora
// without such a neighbour it gives /usr/share/jubilora/assets, whether or not that exists.
std::string ShippedFolder(const std::string& name) {
    std::error_code reportedOnUse;
    const fs::path programs = fs::read_symlink("/proc/self/exe", reportedOnUse).parent_path();
    return fs::exists(programs / name, reportedOnUse) ? programs / name
                                                      : programs.parent_path() / "share/jubilora" / name;
}

} // namespace

std::string DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty or relative value is passed over as if it were unset.
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "jubilora";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("There is no home folder to keep saves in; name one with --data-dir");
    return fs::path(home) / ".local/share/jubilora";
}

std::string DefaultAssetFolder() { return ShippedFolder("assets"); }

std::string GeneratedAssetFolder() { return ShippedFolder("generated"); }

DataFolderLock::DataFolderLock(const std::string& folder) {
    const std::string complaint = "Cannot keep saves in " + folder;
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw std::system_error(error, complaint);
    // A folder can be opened for reading without being writable, so access is asked first; its
    // refusal leaves the descriptor at -1 and errno set for the exception. Close-on-exec keeps a
    // child process from inheriting the lock and holding it after the game ends.
    if (access(folder.c_str(), R_OK | W_OK | X_OK) == 0)
        descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), complaint);
    // A file system without locks is no reason not to play.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws, so the descriptor is closed
        // here.
        close(descriptor);
        throw std::runtime_error("Another copy of the game is already running on " + folder);
    }
}

DataFolderLock::~DataFolderLock() { close(descriptor); }

} // namespace platform
