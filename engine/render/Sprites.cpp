/*
 * Lists the picture files by path at the start and opens each one when it is first asked for. The
 * opened sprite stays in its entry, so later calls share it until ReleaseUnused drops it.
 */
#include "engine/render/Sprites.h"

#include <filesystem>
#include <stdexcept>

#include "engine/core/Runtime.h"

namespace engine {

Sprites::Sprites() {
    namespace fs = std::filesystem;
    const fs::path folder = Runtime::Current().Options().assetFolder;
    std::error_code noFolder;
    // With the error code, a missing folder gives an empty list instead of an exception.
    for (const fs::path& file : fs::recursive_directory_iterator(folder, noFolder)) {
        if (file.extension() != ".svg" && file.extension() != ".png") continue;
        byPath[file.lexically_relative(folder).replace_extension()] = {.file = file};
    }
}

void Sprites::Add(const std::string& path, Sprite sprite) {
    if (!byPath.try_emplace(path, Entry{.sprite = std::move(sprite)}).second) {
        throw std::logic_error("There is already a sprite at " + path);
    }
}

void Sprites::AddPortrait(const std::string& path, std::function<void(Node&)> build, Framing framing) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0: the whole path is the name.
    Add(path, Sprite::Portrait(path.substr(path.rfind('/') + 1), std::move(build), framing));
}

Sprite Sprites::Find(const std::string& path) const {
    const auto found = byPath.find(path);
    return found == byPath.end() ? Sprite{} : found->second.Open();
}

Sprite Sprites::At(const std::string& path) const {
    Sprite sprite = Find(path);
    if (!sprite) throw std::out_of_range("There is no sprite at " + path);
    return sprite;
}

std::vector<Sprite> Sprites::InFolder(std::string folder) const {
    // The slash keeps Icons from matching IconsOld. An empty folder matches every path.
    if (!folder.empty() && !folder.ends_with('/')) folder += '/';
    std::vector<Sprite> found;
    for (auto entry = byPath.lower_bound(folder); entry != byPath.end() && entry->first.starts_with(folder); ++entry) {
        found.push_back(entry->second.Open());
    }
    return found;
}

void Sprites::ReleaseUnused() {
    for (auto& [path, entry] : byPath) {
        // A count of 1 is the entry's own handle. Sprites without a file could not be read again,
        // so they stay.
        if (!entry.file.empty() && entry.sprite.Shared().use_count() == 1) entry.sprite = {};
    }
}

void UnloadUnusedAssets() { PerRun<Sprites>().ReleaseUnused(); }

const Sprite& Sprites::Entry::Open() const {
    if (!sprite) sprite = Sprite::FromFile(file);
    return sprite;
}

} // namespace engine
