#pragma once

#include <string>

namespace platform {

/// $XDG_DATA_HOME/jubilora, or its default under the home folder. Raises an exception when neither is set.
std::string DefaultDataFolder();
/// The shipped data beside the executable, or where it is installed relative to it.
std::string DefaultAssetFolder();
/// The same for the data that the build makes.
std::string GeneratedAssetFolder();

/// Creates the data folder and keeps other copies of the game out of it, for as long as this object or its process
/// lives. Raises an exception, in words for the user, when the folder is unusable or taken.
class DataFolderLock {
public:
    explicit DataFolderLock(const std::string& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int descriptor = -1;
};

} // namespace platform
