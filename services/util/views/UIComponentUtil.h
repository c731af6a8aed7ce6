#pragma once

#include <string_view>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

/// Looks up the parts of a view by slash-separated path.
namespace Tamberlo::UIv2::UIComponentUtil {

inline engine::Ref<engine::Node> FindChild(const engine::Ref<engine::Node>& self, std::string_view path) {
    if (self) return self->Find(path);
    engine::LogError("[UIv2.UIComponentUtil.FindChild] self 파라메터가 null 입니다.");
    return nullptr;
}

/// A missing child is an error; a child without a T is not.
template <class T>
engine::Ref<T> FindComponent(const engine::Ref<engine::Node>& self, std::string_view path) {
    if (const engine::Ref<engine::Node> child = self ? FindChild(self, path) : nullptr) return child->Get<T>();
    engine::LogError("[UIv2.UIComponentUtil.FindComponent<{}>] 오브젝트를 찾지 못했습니다. path: {}",
                     engine::ShortTypeName(typeid(T)), path);
    return nullptr;
}

template <class T>
engine::Ref<T> FindComponent(const engine::Ref<engine::Component>& self, std::string_view path) {
    return FindComponent<T>(engine::Ref<engine::Node>(self ? &self->GetNode() : nullptr), path);
}

} // namespace Tamberlo::UIv2::UIComponentUtil
