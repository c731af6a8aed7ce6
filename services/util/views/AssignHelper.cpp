/*
 * Keeps the mounted script in per-run storage, with a reference that tells whether it still lives
 * if it is an Object.
 */
#include "services/util/views/AssignHelper.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

using namespace engine;

namespace Tamberlo::UIv2::AssignHelper {
namespace {

struct Slot {
    IClickEventable* _mountedScript = nullptr;
    // Empty for a script that is not an Object, whose destruction cannot be noticed. Present but
    // null means that the Object is gone.
    std::optional<Ref<Object>> life;
};

} // namespace

bool MountUI(IClickEventable* script) {
    if (!script) {
        LogError("[Tamberlo.UIv2.AssignHelper.MountUI] UI 가 null 이거나 gameobject 가 null 입니다.");
        return false;
    }
    Slot& slot = PerRun<Slot>() = {script};
    if (auto* object = dynamic_cast<Object*>(script)) slot.life.emplace(object);
    return true;
}

void UnmountUI(const IClickEventable* script) {
    if (script == MountedScript()) PerRun<Slot>() = {};
}

IClickEventable* MountedScript() {
    const Slot& slot = PerRun<Slot>();
    return slot.life && !*slot.life ? nullptr : slot._mountedScript;
}

} // namespace Tamberlo::UIv2::AssignHelper
