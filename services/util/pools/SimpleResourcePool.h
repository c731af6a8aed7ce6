#pragma once

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "services/util/pools/Resource.h"

namespace Tamberlo {

/// Keeps every T that it has loaded for the rest of the run.
template <class T>
class SimpleResourcePool {
public:
    using Handle = Resource<T>::Handle;

    /// None, with an error in the log, when there is nothing at the path.
    static Handle GetResource(const std::string& resourcePath) {
        Handle& resource = engine::PerRun<SimpleResourcePool>()._loadedResourceSet[resourcePath];
        if (!resource) resource = Resource<T>::Load(resourcePath);
        if (!resource) {
            engine::LogError("[SimpleResourcePool<{}>.GetResource] 해당 경로의 리소스를 로드하지 못했습니다. path: {}",
                             engine::ShortTypeName(typeid(T)), resourcePath);
        }
        return resource;
    }

private:
    std::map<std::string, Handle> _loadedResourceSet;
};

} // namespace Tamberlo
