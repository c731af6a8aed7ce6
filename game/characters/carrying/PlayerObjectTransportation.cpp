#include "game/characters/carrying/PlayerObjectTransportation.h"

#include "engine/animation/Animator.h"
#include "engine/async/Wait.h"
#include "game/characters/carrying/ObjShaker.h"
#include "game/characters/carrying/Trashes.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/UIJoystick.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Vibration.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/ServeTrigger.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "game/ui/hud/UIMessege.h"
#include "game/ui/widgets/CanvasSetCam.h"

using namespace engine;

namespace VELMODEV::Component::Players {

namespace {

constexpr int kFullStackOfBoxes = 3;

bool IsTableware(TrashType type) { return type == TrashType::Cup || type == TrashType::FoodTrash; }

} // namespace

PlayerObjectTransportation::PlayerObjectTransportation(Player& player, Ref<ObjShaker> objShaker,
                                                       Ref<CanvasSetCam> canvas)
    : _objShaker(std::move(objShaker)), _player(player), _canvas(std::move(canvas)) {}

void PlayerObjectTransportation::InitializeOnStart() {
    _objStack.OnStackCountChanged = [this](int count) {
        SetMaxIcon(count);
        SetAnimation(count);
        SetPhotoZoneTrigger(count);
    };
    _tObjType = TrashType::None;
}

bool PlayerObjectTransportation::IsAvaiableAddObject(TrashType type) {
    if (_objStack.Empty()) _tObjType = type;
    if (_objStack.Empty() || type == TrashType::GoodsBox) return true;
    const bool matches = type == _tObjType || (IsTableware(type) && IsTableware(_tObjType));
    return matches && _objStack.Count() < MaxCount;
}

bool PlayerObjectTransportation::PickUpObject(TrashType type, Node& item) {
    const bool wereEmpty = _objStack.Empty();
    if (!IsAvaiableAddObject(type)) return false;
    AddObject(item);
    Vibration::Vibrate();
    // Walked over, it may not even have been seen: the guide says what it is and where it goes.
    const Ref<ProductionManager> director = ProductionManager::Existing();
    if (wereEmpty && director) director->GuideFullHands();
    // Each load is told when it is taken: a load said nothing of would be met only when the guide's arrows turn to a
    // bin for it, or a pad refuses it, long after and far from where it was walked over.
    if (wereEmpty) litterExplained = false;
    if (HoldsLitter() && !litterExplained && !litterHint.IsRunning()) litterHint = SayWhereLitterGoes();
    return true;
}

bool PlayerObjectTransportation::HoldsLitter() const { return !_objStack.Empty() && IsLitter(_tObjType); }

Task PlayerObjectTransportation::SayWhereLitterGoes() {
    constexpr float kLookAgain = 0.5f;

    // Said once a load: after that the tower over the head shows what is held, and the guide's arrows turn to a bin
    // where one lies on the way or once the hands are full.
    while (HoldsLitter() && !litterExplained) {
        const Ref<ProductionManager> director = ProductionManager::Existing();
        // Where the arrows lead the hands to a bin, the guide's own words say it.
        const bool quiet = UIJoystick::Instance().UnderAScreen() ||
                           (director && (director->isTutorial || director->LeadsHandsToABin()));
        if (!quiet) {
            UIMessege::Explain(kLitterGoesInABin);
            litterExplained = true;
        }
        co_await Delay(kLookAgain);
    }
}

void PlayerObjectTransportation::AddObject(Node& item) {
    _objStack.Push(item);
    FlyOntoStack(item);
}

Task PlayerObjectTransportation::FlyOntoStack(Ref<Node> item) {
    const TrashType type = item->Get<Trashes>()->_trashType;
    const Vec3 slot = _objShaker->SetHolderChildPos(_objStack.Count(), type);
    co_await ExtensionMethods::MoveObject(item, slot, _objShaker->objHolder, /*pushToPool=*/false, /*player=*/true);
    _objShaker->SetAngle();
    // Litter is taken on touch, on the way elsewhere; what a counter or a storage hands over, the player came for.
    _objShaker->Bounce(IsLitter(type));
}

bool PlayerObjectTransportation::GetObject(TrashType type, Ref<Node>& item) {
    const bool available = type == _tObjType && !_objStack.Empty();
    item = available ? _objStack.Pop() : nullptr;
    return available;
}

bool PlayerObjectTransportation::GetAllObject(TrashType type, std::vector<Ref<Node>>& items) {
    items.clear();
    if (type != _tObjType) return false;
    while (!_objStack.Empty()) items.push_back(_objStack.Pop());
    return true;
}

int PlayerObjectTransportation::GetObjectCount() const { return _objStack.Count(); }

void PlayerObjectTransportation::UpdateQueue() {
    if (_objStack.Empty()) _tObjType = TrashType::None;
}

void PlayerObjectTransportation::SetMaxIcon(int count) {
    if (count >= (_tObjType == TrashType::GoodsBox ? kFullStackOfBoxes : MaxCount)) {
        _canvas->SetIcon(PlayerIconType::Max);
    } else {
        _canvas->IconOnOff(false);
    }
}

void PlayerObjectTransportation::SetAnimation(int count) {
    _player->_isCarriage = count > 0;
    // Somebody who stands still at a bin or a table gets no other chance to lower their arms.
    if (count == 0 && _player->anim) _player->anim->SetBool(kCarriageStateParameter, false);
}

void PlayerObjectTransportation::SetPhotoZoneTrigger(int count) {
    const Ref<Building> photoZone = FacilityManager::Instance().Find(FacilityKeys::PhotoZone);
    if (photoZone && photoZone->serveTrigger) photoZone->serveTrigger->Limit(count != 0);
}

} // namespace VELMODEV::Component::Players
