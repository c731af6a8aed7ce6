/*
 * Pays a pile of money to a player who has spent 0.2 seconds in its trigger, then sends the pile
 * flying to them. `Init` must set the amount first, since a pile at zero ignores the player.
 */
#include "game/progression/rewards/TriggerMoney.h"

#include "engine/core/Clock.h"
#include "game/characters/player/Player.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Vibration.h"
#include "game/core/pool/Looks.h"
#include "game/core/save/DataManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/ui/hud/UIManager.h"

namespace VELMODEV {

using namespace engine;

void TriggerMoney::Init(int moneyAmount) {
    ShowStageLook(GetNode());
    Money = moneyAmount;
    _timer = 0;
}

void TriggerMoney::OnTriggerStay(Collider& other) {
    constexpr float kPickUpSeconds = 0.2f;
    constexpr Vec3 kStretched{1, 4, 1};

    if (!Player::Owns(other) || Money <= 0) return;
    // Leaving does not reset the timer, so stays add up.
    _timer += DeltaTime();
    if (_timer < kPickUpSeconds) return;

    Node& player = Player::Instance().GetNode();
    Vibration::Vibrate();
    GetNode().SetLocalScale(kStretched);
    ExtensionMethods::MoveInRandomArc(GetNode(), player, true);
    UIManager::Instance().SetPopUpUI(GoodsType::Gold, player.Position(), Money);
    SoundManager::PlaySFXOneShot(SFX::SE_CollectMoney);
    // Emptied as it is paid, so later trigger steps pay nothing.
    DataManager::user().AddMoney(std::exchange(Money, 0));
}

} // namespace VELMODEV
