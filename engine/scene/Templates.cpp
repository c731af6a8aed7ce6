/*
 * Stores node builders in a map sorted by path and runs one for each instance. The sorting is what
 * lets a folder be read as one unbroken stretch of entries.
 */
#include "engine/scene/Templates.h"

#include <stdexcept>

#include "engine/scene/Scene.h"

namespace engine {

Node& Template::Instantiate(const Ref<Node>& parent) const {
    return (parent ? *parent : CurrentScene().Root()).AddChild(name, [this](Node& instance) {
        // Set before the builder runs, so that the builder can choose another layer.
        instance.layer = Layer::Default;
        build(instance);
    });
}

void Templates::Add(const std::string& path, Builder build) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0: the whole path is the name.
    if (!byPath.try_emplace(path, Template{path.substr(path.rfind('/') + 1), std::move(build)}).second) {
        throw std::logic_error("There are two templates at " + path);
    }
}

const Template* Templates::Find(const std::string& path) const {
    const auto found = byPath.find(path);
    return found == byPath.end() ? nullptr : &found->second;
}

std::vector<const Template*> Templates::InFolder(std::string folder) const {
    // The slash keeps "Pools/Obj" from matching "Pools/Object/A".
    if (!folder.empty() && !folder.ends_with('/')) folder += '/';
    std::vector<const Template*> found;
    for (auto entry = byPath.lower_bound(folder); entry != byPath.end() && entry->first.starts_with(folder); ++entry) {
        found.push_back(&entry->second);
    }
    return found;
}

} // namespace engine
