#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// A recipe for a node. Every instance is built afresh and bears the template's name.
struct Template {
    std::string name;
    Builder build;

    /// A new instance under `parent` (none: at the top of the current scene).
    Node& Instantiate(const Ref<Node>& parent = nullptr) const;
};

/// The run's templates by path, such as "Pools/Obj/Money": PerRun<Templates>(). The last step of a path is the name.
class Templates {
public:
    /// Raises an exception when the path is taken.
    void Add(const std::string& path, Builder build);
    /// Null when there is none. Templates stay where they are for the whole run.
    const Template* Find(const std::string& path) const;
    /// Every template in or below a folder, with or without its closing slash, in order of path.
    std::vector<const Template*> InFolder(std::string folder) const;

private:
    std::map<std::string, Template> byPath;
};

} // namespace engine
