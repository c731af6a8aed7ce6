#include "game/characters/player/PlayerRideAttractionTrigger.h"

#include "engine/async/Wait.h"
#include "engine/physics/Collider.h"
#include "game/characters/player/Player.h"
#include "game/core/save/StageData.h"
#include "game/core/tables/TriggerKeys.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/rides/Attraction_Type2_animcontroll.h"
#include "game/facilities/rides/Attraction_Type3.h"
#include "game/progression/pads/MoneyTrigger.h"
#include "game/progression/pads/TriggerManager.h"
#include "game/ui/hud/UIMessege.h"

using namespace engine;

namespace VELMODEV {

void PlayerRideAttractionTrigger::OnCreate() { attractionType3 = building->Sibling<Attraction_Type3>(); }

void PlayerRideAttractionTrigger::OnStart() {
    if (building->_buildingData->HireStaff) return;
    const Ref<MoneyTrigger> staffPad =
        TriggerManager::Instance().FindPad(TriggerKeyOf(building->_facilityKey, TriggerType::_Staff));
    if (staffPad) {
        staffPad->_triggeronFullFilled.Subscribe(*this, [this](const std::string&) { GetNode().SetActive(true); });
        GetNode().SetActive(false);
    } else if (!building->isBuilt()) {
        ShowOnceBuilt();
    }
}

Task PlayerRideAttractionTrigger::ShowOnceBuilt() {
    GetNode().SetActive(false);
    co_await Until([this] { return building->isBuilt(); });
    GetNode().SetActive(true);
}

void PlayerRideAttractionTrigger::OnEnable() {
    constexpr float kSwell = 1.2f;
    constexpr float kBreathSeconds = 1.5f;
    Node& pad = GetNode().SetLocalScale(1);
    sequence = tween::Sequence(pad)
                   .Append(tween::Scale(pad, kSwell, kBreathSeconds))
                   .Append(tween::Scale(pad, 1, kBreathSeconds))
                   .SetLoops(tween::kForever);
}

void PlayerRideAttractionTrigger::OnDisable() { sequence.Kill(); }

void PlayerRideAttractionTrigger::OnTriggerEnter(Collider& other) {
    if (!Player::Owns(other)) return;
    building->isPlayerTriggerOn = true;
    boarding.Stop();
    boarding = BoardWhenFree();
}

void PlayerRideAttractionTrigger::OnTriggerStay(Collider& other) {
    if (!Player::Owns(other)) return;
    // Once aboard, what they waited for has come.
    if (const char* why = Refused()) {
        refusal.Tell(why);
    } else {
        refusal.Withdraw();
    }
}

void PlayerRideAttractionTrigger::OnTriggerExit(Collider& other) {
    if (!Player::Owns(other)) return;
    building->isPlayerTriggerOn = false;
    refusal.Forget();
}

bool PlayerRideAttractionTrigger::CanBoard() const {
    if (Player::Instance()._isCarriage) return false;
    if (building->isUpgrade || building->isNeedClear || building->isPlayerRiding) return false;
    return !attractionType3 || !attractionType3->IsMaxVisitor();
}

const char* PlayerRideAttractionTrigger::Refused() const {
    const Player& player = Player::Instance();
    // Taken aboard, or on the way to the seat.
    if (player.playerAllStop) return nullptr;
    // Asked for a ride that seats its riders as its cars come round: the player waits on the pad for the next car.
    if (building->isPlayerRiding) return kWaitForTheNextRide;
    if (CanBoard()) return nullptr;
    if (player._isCarriage) return WhyHandsMayNotRide(player.GetTransportableObjectType());
    return building->isNeedClear ? kClearTheRideFirst : kWaitForTheNextRide;
}

Routine PlayerRideAttractionTrigger::BoardWhenFree() {
    // The player waits on the pad, and is told for what once they stand still. Only one who has stopped on it is
    // taken: a walk across it, or one that leaves it just as the ride frees a seat, goes on its way.
    while (building->isPlayerTriggerOn) {
        if (!CanBoard()) {
            co_await Delay(1);
        } else if (Player::StoppedIn(*Sibling<Collider>())) {
            break;
        } else {
            co_await NextFrame();
        }
    }
    if (!building->isPlayerTriggerOn) co_return;

    building->isPlayerRiding = true;
    if (attractionType3) attractionType3->Attraction_Entrance(Player::Instance());
    if (building->_attraction_type2_Lift_anim) building->_attraction_type2_Lift_anim->Attraction_Type2_LoopStart();
}

} // namespace VELMODEV
