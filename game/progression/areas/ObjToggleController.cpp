/*
 * Puts a node in its final state at once if its condition is already met, and otherwise waits for
 * the pad's payment event to do it.
 */
#include "game/progression/areas/ObjToggleController.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "game/progression/areas/AreaManager.h"
#include "game/progression/pads/MoneyTrigger.h"
#include "game/progression/pads/PadKeys.h"
#include "game/progression/pads/TriggerManager.h"

namespace VELMODEV::Qorn {

using namespace engine;

void ObjToggleController::OnStart() {
    const bool watchesArea = IsAreaPad(type);
    if (watchesArea ? AreaManager::Instance().IsOpen(type) : HasBought(FacilityKey, TriggerType::_Unlock)) {
        ObjToggleControll();
        return;
    }

    // watchesArea was settled before this, so None is looked up as the facility's unlock pad.
    if (type == TriggerType::None) type = TriggerType::_Unlock;
    const std::string key = watchesArea ? NameOf(type) : TriggerKeyOf(FacilityKey, type);
    if (const Ref<MoneyTrigger> pad = TriggerManager::Instance().FindPad(key)) {
        pad->_triggeronFullFilled.Subscribe(*this, [this](const std::string& paid) { ObjToggleControll(paid); });
    } else {
        LogWarning("{}이 존재하지 않음", key);
        if (!watchesArea) return;
    }
    // Only a node that is to appear later is hidden now. One that is to disappear stays as it is
    // until the payment.
    if (OffOn) GetNode().SetActive(false);
}

void ObjToggleController::ObjToggleControll(const std::string& /*key*/) { GetNode().SetActive(OffOn); }

} // namespace VELMODEV::Qorn
