/*
 * Ties a pad in the scene to the unlock graph and to the animation that takes the money. On
 * creation a pad works out its key from its kind and its subject, registers under that key and
 * builds its animation, to which it then passes the player's collider events. Payment in full
 * hides the pad and runs Deliver; once the pad's event is raised, its successors count it in
 * TriggerOnFullFilledEvent, and the last prerequisite puts a successor on offer. The saved side of
 * this is shared through TriggerManager.
 */
#include "game/progression/pads/MoneyTrigger.h"

#include "engine/core/EnumNames.h"
#include "engine/ui/Image.h"
#include "game/characters/player/Player.h"
#include "game/characters/workers/WorkerSet.h"
#include "game/core/analytics/FunnelEvent.h"
#include "game/core/pool/ResourcesPoolingManager.h"
#include "game/facilities/hub/Facility.h"
#include "game/progression/areas/AreaSet.h"
#include "game/progression/pads/PadKeys.h"
#include "game/progression/pads/TriggerManager.h"
#include "game/progression/tutorial/ProductionManager.h"

namespace VELMODEV::Component::Trigger {

using namespace engine;

namespace {

void ShowSprite(const Ref<ui::Image>& image, const std::string& name) {
    const Sprite sprite = ResourcesPoolingManager::Instance().GetSprite(name);
    if (image && sprite) image->sprite = sprite;
}

} // namespace

void MoneyTrigger::OnCreate() {
    // The key has to be known first: the registration files the pad under it, and the animation's
    // constructor reads it.
    FindSubject();
    TriggerManager::Instance().TriggerDict_Add(_triggerKey, *this);
    ShowSprite(_MoneyIcon, "Icon_CostMoney");
    _moneyAnimation =
        std::make_unique<TriggerMoneyAnimation>(*this, _greenGaugeImage, Sibling<BoxCollider>(), _currentprise, _text);
    // The animation empties this callback as it runs it, so a pad delivers once, and ShowAction
    // takes an empty callback to mean that the pad is paid.
    _moneyAnimation->Init([this] {
        GetNode().SetActive(false);
        Deliver();
    });
}

void MoneyTrigger::FindSubject() {
    using enum VELMODEV::TriggerType;
    const Ref<Node> parent = GetNode().Parent();

    if (IsFacilityPad(TriggerType)) {
        _facility = parent->Parent()->Get<Facility>();
        _triggerKey = TriggerKeyOf(_facility->_FacilityKey, TriggerType);
        // Both upgrade levels share one picture named after the facility; the other facility pads
        // have a picture named by their own key.
        const bool upgrade = TriggerType == _Lv1 || TriggerType == _Lv2;
        ShowSprite(_TriggerImage, upgrade ? NameOf(_facility->_FacilityKey) + "_Upgrade" : _triggerKey);
    } else if (IsWorkerPad(TriggerType)) {
        _workerSet = parent->Get<WorkerSet>();
        _triggerKey = TriggerKeyOf(WorkerSlot{_workerSet->workType, _workerSet->workCount}, TriggerType);
        const char* step = TriggerType == Worker_Unlock ? "Worker_Unlock" : "Worker_Upgrade";
        ShowSprite(_TriggerImage, NameOf(_workerSet->workType) + step);
    } else if (IsAreaPad(TriggerType)) {
        if (parent) _areaSet = parent->Get<AreaSet>();
        _triggerKey = NameOf(TriggerType);
    } else if (TriggerType == End) {
        _triggerKey = kEndTriggerKey;
    } else {
        throw std::logic_error("A pad of kind " + NameOf(TriggerType) + " has no key");
    }
}

void MoneyTrigger::OnEnable() {
    // The pad may be enabled before OnCreate has built the animation, which would make this a null
    // call.
    if (_moneyAnimation) _moneyAnimation->Appear();
}

void MoneyTrigger::OnDisable() {
    if (_moneyAnimation) _moneyAnimation->Disappear();
}

void MoneyTrigger::OnTriggerEnter(Collider& other) {
    if (Player::Owns(other)) _moneyAnimation->Enter();
}

void MoneyTrigger::OnTriggerStay(Collider& other) {
    if (Player::Owns(other)) _moneyAnimation->Stay();
}

void MoneyTrigger::OnTriggerExit(Collider& other) {
    if (Player::Owns(other)) _moneyAnimation->Exit();
}

// Sets the total and the rest to the full price, so the gauge starts empty. SaveDataSetCost
// changes the rest alone and relies on the total set here.
void MoneyTrigger::SetCost() {
    _moneyAnimation->_settingprise = _prise;
    _moneyAnimation->_currentprise = static_cast<float>(_prise);
    _moneyAnimation->ShowPrice();
}

void MoneyTrigger::SaveDataSetCost() {
    // With a price of 200, a saved rest of 50 fills the gauge to 1 - 50 / 200 = 0.75, while a rest
    // of 250 is cut to 200.
    _moneyAnimation->_currentprise = static_cast<float>(std::clamp(_currentprise, 0, _prise));
    _moneyAnimation->ShowPrice();
}

void MoneyTrigger::SetCamMove() {
    if (isCamMove) CamPos = GetNode();
}

void MoneyTrigger::TriggerOnFullFilledEvent(const std::string& getvalue) {
    TriggerManager& pads = TriggerManager::Instance();
    TriggerSaveData& saved = pads._triggerSaveData;

    _currentkeys.insert(getvalue);
    // A pad that needs A and B is saved as waiting with A after the first event; when B comes, the
    // waiting entry goes and the pad is put on offer.
    if (!std::ranges::all_of(_needkeys, [this](const std::string& key) { return _currentkeys.contains(key); })) {
        saved._remainingtriggerkeydata[_triggerKey].push_back(getvalue);
    } else {
        saved._remainingtriggerkeydata.erase(_triggerKey);
        // A lock sign can offer an area before its prerequisites are paid.
        if (!saved.IsAreaOpen(_triggerKey)) {
            // An entry that is already there is left alone, so a pad that has been partly paid
            // keeps its rest.
            saved._savetriggerdata.try_emplace(_triggerKey, _prise);
            ProductionManager::Instance().Production_EventStart(ShowAction(), CamPos, isOnlyArrow);
        }
    }
    // The paid pad leaves the list in the same save that records its effect on this one. Further
    // successors find it gone, which does no harm.
    saved._savetriggerdata.erase(getvalue);
    pads.SaveTriggerData();
}

std::function<void()> MoneyTrigger::ShowAction() {
    return [pad = Ref<MoneyTrigger>(this)] {
        // The end of a shop's tutorial shows every pad on offer, so this one may have been paid before its turn came.
        if (pad && pad->_moneyAnimation->_onFullFilled) pad->GetNode().SetActive(true);
    };
}

// A pad without a facility answers false here; WorkerTrigger overrides this to ask the worker's
// record.
bool MoneyTrigger::IsBought() const { return _facility && HasBought(_facility->_FacilityKey, TriggerType); }

void MoneyTrigger::RemoveArrow() const {
    if (isOnlyArrow || isCamMove) ProductionManager::Instance().ArrowDisable(GetNode().Position());
}

void MoneyTrigger::LogFunnelStep() const { FunnelEvent::EventLogAdd(_triggerKey); }

void MoneyTrigger::NotifySuccessors() {
    _triggeronFullFilled(_triggerKey);
    // With the subscribers dropped, a second call would reach nobody.
    _triggeronFullFilled.Clear();
}

} // namespace VELMODEV::Component::Trigger
