#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "services/util/pools/Resource.h"

namespace Tamberlo {

/// The assets of one folder that have been asked for, until they are removed.
template <class T>
class CachedAsset {
public:
    using Handle = Resource<T>::Handle;

    explicit CachedAsset(std::string pathBase = {}) : PathBase(std::move(pathBase)) {}

    std::string PathBase;

    bool IsCached(const std::string& path) const { return assets.contains(path); }

    /// None, with an error in the log, when there is nothing at the path.
    Handle Get(const std::string& path) {
        if (path.empty()) {
            engine::LogError("Get : {}가 Empty 입니다.", path);
            return {};
        }
        if (IsCached(path)) return assets.at(path);

        const std::string loadPath = PathBase + (PathBase.empty() || PathBase.ends_with('/') ? "" : "/") + path;
        const Handle asset = Resource<T>::Load(loadPath);
        if (asset) {
            assets.emplace(path, asset);
        } else {
            engine::LogError("Get : {}는 존재하지 않는 Asset 입니다.", loadPath);
        }
        return asset;
    }

    void Caching(const std::string& path) { Get(path); }
    void Caching(const std::vector<std::string>* paths) {
        if (!paths) {
            engine::LogError("Caching : paths가 null 입니다.");
            return;
        }
        for (const std::string& path : *paths) Get(path);
    }

    /// False when the path was not cached.
    bool Remove(const std::string& path) {
        if (path.empty()) {
            engine::LogWarning("Remove : path가 Empty 입니다.");
            return false;
        }
        const auto removed = assets.extract(path);
        if (removed) Unload(removed.mapped());
        return !removed.empty();
    }

    void Clear() {
        for (const auto& [path, asset] : assets) Unload(asset);
        assets.clear();
        engine::UnloadUnusedAssets();
    }

private:
    /// Templates and sprites stay with the engine for the whole run.
    static constexpr bool isUnloadable = requires(Handle asset) { Resource<T>::Unload(asset); };

    static void Unload([[maybe_unused]] const Handle& asset) {
        if constexpr (isUnloadable) Resource<T>::Unload(asset);
    }

    std::map<std::string, Handle> assets;
};

} // namespace Tamberlo
