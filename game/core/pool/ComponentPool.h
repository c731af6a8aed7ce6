#pragma once

#include <map>

#include "engine/scene/Node.h"

namespace VELMODEV {

/// Remembers which T belongs to which node.
template <class T>
class ComponentPool {
public:
    using Components = std::map<engine::Ref<engine::Node>, engine::Ref<T>>;

    /// An existing entry stays as it is.
    void Add(const engine::Ref<engine::Node>& key, const engine::Ref<T>& component) {
        if (key && component) poolComponentDic.try_emplace(key, component);
    }
    /// Answers only for a free node, since one in use may have changed its components.
    engine::Ref<T> Get(const engine::Ref<engine::Node>& key) const {
        if (!key || key->IsActiveSelf()) return nullptr;
        const auto entry = poolComponentDic.find(key);
        return entry == poolComponentDic.end() ? nullptr : entry->second;
    }
    Components GetAllComponents() const { return poolComponentDic; }

private:
    Components poolComponentDic;
};

} // namespace VELMODEV
