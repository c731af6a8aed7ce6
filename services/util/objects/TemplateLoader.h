#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/Templates.h"

namespace Tamberlo {

/// Finds numbered templates by the type of the component on their root.
class TemplateLoader {
public:
    static TemplateLoader& Instance();

    /// Gives each type the path at the same index, in which "{0}" stands for the id.
    void AddResourcePathes(const std::vector<std::type_index>& types, const std::vector<std::string>& pathFormats);

    /// Null, with an error in the log, when T has no path or there is no template there.
    template <class T>
    const engine::Template* GetTemplate(int id) {
        return GetTemplate(typeid(T), id);
    }
    template <class T>
    void ClearAllTemplates() {
        _resourceSetSet.erase(typeid(T));
    }

private:
    const engine::Template* GetTemplate(const std::type_info& type, int id);

    std::map<std::type_index, std::string> _resourcePathSet;
    std::map<std::type_index, std::map<int, const engine::Template*>> _resourceSetSet;
};

} // namespace Tamberlo
