/*
 * Finds templates by type and number. AddResourcePathes must first register a path format for a
 * type; GetTemplate then fills in the number, looks the path up and caches the result.
 */
#include "services/util/objects/TemplateLoader.h"

#include <boost/algorithm/string/replace.hpp>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

using namespace engine;

namespace Tamberlo {

TemplateLoader& TemplateLoader::Instance() { return PerRun<TemplateLoader>(); }

void TemplateLoader::AddResourcePathes(const std::vector<std::type_index>& types,
                                       const std::vector<std::string>& pathFormats) {
    // The lists are matched by position, so unequal lengths register nothing.
    if (types.empty() || types.size() != pathFormats.size()) {
        LogError("[TemplateLoader.AddResourcePathes] 매개변수가 정상적이지 않습니다.");
        return;
    }
    for (std::size_t i = 0; i < types.size(); ++i) _resourcePathSet[types[i]] = pathFormats[i];
}

const Template* TemplateLoader::GetTemplate(const std::type_info& type, int id) {
    // Creates an empty entry on first use, filled in through this reference. An empty entry is no
    // hit, so a failed lookup is tried again next time.
    const Template*& cached = _resourceSetSet[type][id];
    if (cached) return cached;

    const auto format = _resourcePathSet.find(type);
    if (format == _resourcePathSet.end()) {
        LogError("[TemplateLoader.GetTemplate] pathFormat 이 지정되지 않은 리소스를 로드하려 합니다. type: {}",
                 ShortTypeName(type));
        return nullptr;
    }
    // The format "Popup_{0}" with id 7 gives "Popup_7".
    const std::string path = boost::replace_all_copy(format->second, "{0}", std::to_string(id));
    cached = PerRun<Templates>().Find(path);
    if (!cached) {
        LogError("[TemplateLoader.GetTemplate] 프리팹 로드에 실패했습니다. type: {},  path: {}", ShortTypeName(type),
                 path);
    }
    return cached;
}

} // namespace Tamberlo
