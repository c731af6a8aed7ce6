#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "services/util/objects/TemplateLoader.h"

/// Copies of templates. A failure is logged and answered with none.
namespace Tamberlo::ObjectUtil {

struct LocalPose {
    engine::Vec3 position = engine::kZero;
    engine::Vec3 scale = engine::kOne;
    engine::Quat rotation = engine::kNoRotation;
};

engine::Ref<engine::Node> Instantiate(const engine::Template* original, const engine::Ref<engine::Node>& parent = {},
                                      const LocalPose& pose = {});

/// A copy that has no T stays in the scene.
template <class T>
engine::Ref<T> Instantiate(const engine::Template* original, const engine::Ref<engine::Node>& parent = {},
                           const LocalPose& pose = {}) {
    const engine::Ref<engine::Node> copy = Instantiate(original, parent, pose);
    const engine::Ref<T> component = copy ? copy->Get<T>() : nullptr;
    if (!component) {
        engine::LogError("[ObjectUtil.Instantiate] {} type: {}",
                         copy ? "해당 컴포넌트를 찾을 수 없습니다." : "오브젝트 생성에 실패했습니다.",
                         engine::ShortTypeName(typeid(T)));
    }
    return component;
}

template <class T>
engine::Ref<T> LoadAndInstantiate(int key, const engine::Ref<engine::Node>& parent = {}, const LocalPose& pose = {}) {
    const engine::Template* original = TemplateLoader::Instance().GetTemplate<T>(key);
    return original ? Instantiate<T>(original, parent, pose) : nullptr;
}

/// Says nothing when there is no template at the path.
template <class T>
engine::Ref<T> LoadAndInstantiate(const std::string& path, const engine::Ref<engine::Node>& parent = {},
                                  const LocalPose& pose = {}) {
    const engine::Template* original = engine::PerRun<engine::Templates>().Find(path);
    return original ? Instantiate<T>(original, parent, pose) : nullptr;
}

/// Destroys the component's whole node. Both of these ignore none.
void SafeDestroy(const engine::Ref<engine::Component>& component);
void ChangeLayerWithAllChilds(const engine::Ref<engine::Node>& object, engine::Layer layer);

} // namespace Tamberlo::ObjectUtil
