/*
 * Makes copies of templates and offers null-tolerant helpers for destroying and relayering them.
 */
#include "services/util/objects/ObjectUtil.h"

using namespace engine;

namespace Tamberlo::ObjectUtil {

Ref<Node> Instantiate(const Template* original, const Ref<Node>& parent, const LocalPose& pose) {
    if (!original) {
        LogError("[ObjectUtil.Instantiate] 프리팹을 찾을 수 없습니다.");
        return nullptr;
    }
    Ref<Node> copy;
    // The copy is set only if the instantiation returns, so the check below covers every way it
    // can fail.
    Guarded([&] { copy = original->Instantiate(parent); });
    if (!copy) {
        LogError("[ObjectUtil.Instantiate] 오브젝트 생성에 실패했습니다.");
        return nullptr;
    }
    // The pose is applied last, as local values under the parent given above.
    return copy->SetLocalPosition(pose.position).SetLocalScale(pose.scale).SetLocalRotation(pose.rotation);
}

void SafeDestroy(const Ref<Component>& component) {
    if (component) component->GetNode().Destroy();
}

void ChangeLayerWithAllChilds(const Ref<Node>& object, Layer layer) {
    if (object) object->SetLayerOfTree(layer);
}

} // namespace Tamberlo::ObjectUtil
