/*
 * Keeps a sign in place until its area's pad may appear, then swaps the two. LockTriggerStart
 * settles what the save already decides, and otherwise counts paid prerequisites through
 * LockOff(key). When the count is full, LockOff() makes the real decision, which also depends on
 * the star level.
 */
#include "game/progression/areas/LockTrigger.h"

#include "engine/core/EnumNames.h"
#include "engine/ui/Label.h"
#include "game/core/save/DataManager.h"
#include "game/progression/areas/AreaManager.h"
#include "game/progression/areas/AreaSet.h"
#include "game/progression/areas/AreaUnlockTrigger.h"
#include "game/progression/pads/PadKeys.h"
#include "game/progression/pads/TriggerManager.h"
#include "game/progression/tutorial/ProductionManager.h"

namespace VELMODEV::Qorn {

using namespace engine;

void LockTrigger::OnCreate() {
    TriggerManager::Instance().lockTriggers.emplace_back(this);
    if (textHead) textHead->SetText(std::to_string(_unlocklevel));
}

void LockTrigger::LockTriggerStart() {
    if (_triggerType == TriggerType::None) return;
    TriggerManager& pads = TriggerManager::Instance();

    if (IsAreaPad(_triggerType) && DataManager::user().StageLevel() >= _unlocklevel) {
        LockOff();
        TakeDown();
        return;
    }
    if (HasBought(_facilityKey, _triggerType) ||
        pads._triggerSaveData._savetriggerdata.contains(TriggerKeyOf(_facilityKey, _triggerType))) {
        TakeDown();
        return;
    }

    const Ref<MoneyTrigger> pad = pads.FindPad(NameOf(_triggerType));
    if (!pad) return;
    // The count starts from the keys the pad already holds. With three needed keys and one held it
    // starts at 1, and the second payment after that brings it to 3.
    _checksnum = static_cast<int>(pad->_currentkeys.size());
    _nextkeysnum = static_cast<int>(pad->_needkeys.size());
    for (const std::string& needed : pad->_needkeys) {
        pads.FindPad(needed)->_triggeronFullFilled.Subscribe(*this, [this](const std::string& key) { LockOff(key); });
    }
}

void LockTrigger::LockOff(const std::string& /*key*/) {
    // With >=, a payment past the target tries again, which matters if an earlier try was turned
    // away.
    if (++_checksnum >= _nextkeysnum) LockOff();
}

void LockTrigger::LockOff() {
    TriggerManager& pads = TriggerManager::Instance();
    TriggerSaveData& saved = pads._triggerSaveData;
    const std::string key = NameOf(_triggerType);
    // A sign for any other kind of pad never gives way here; it goes in LockTriggerStart.
    if (!IsAreaPad(_triggerType) || DataManager::user().StageLevel() < _unlocklevel) return;
    if (saved.IsAreaOpen(key) || saved._savetriggerdata.contains(key)) return;
    // A shop's tutorial needs the guide arrow, and asks again when it is over.
    if (ProductionManager::Instance().isTutorial) return;

    Node& pad = AreaManager::Instance()._areaSetsDict.at(AreaOf(_triggerType))->areaTrigger->GetNode();
    ProductionManager::Instance().TutorialArrow(pad);
    // A pad already on show gets the arrow again, but no second camera visit or price entry.
    if (pad.IsActiveSelf()) return;

    pad.SetActive(true);
    TakeDown();
    AreaManager::Instance().CamMove({pad});
    const auto& table = TriggerManager::TriggerSettingDic();
    // Once this entry exists, later calls stop at the contains check above.
    if (table.contains(key)) saved._savetriggerdata[key] = table.at(key).cost;
    pads.SaveTriggerData();
}

void LockTrigger::TakeDown() {
    active = false;
    GetNode().SetActive(false);
}

} // namespace VELMODEV::Qorn
