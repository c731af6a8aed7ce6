#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

/// The run's sprites by path: PerRun<Sprites>(). Every SVG and PNG file of the shipped data is there under its path
/// without the extension, such as "Pools/Sprites/Global/Icon_CostMoney".
class Sprites {
public:
    Sprites();

    /// Raises an exception when the path is taken.
    void Add(const std::string& path, Sprite sprite);
    /// Adds a portrait that is named after the last step of its path.
    void AddPortrait(const std::string& path, std::function<void(Node&)> build, Framing framing = {});
    /// None when there is none.
    Sprite Find(const std::string& path) const;
    /// Raises an exception when there is none.
    Sprite At(const std::string& path) const;
    /// Every sprite in or below a folder, with or without its closing slash, in order of path.
    std::vector<Sprite> InFolder(std::string folder) const;
    /// Lets go of the pictures read from files that nothing else holds, so that their memory can go. Each is read
    /// again when it is next asked for.
    void ReleaseUnused();

private:
    struct Entry {
        std::string file;
        /// None until the file is first asked for.
        mutable Sprite sprite;

        const Sprite& Open() const;
    };

    std::map<std::string, Entry> byPath;
};

/// Frees what has been read from the shipped files and is no longer in use. Templates stay for the whole run.
void UnloadUnusedAssets();

} // namespace engine
