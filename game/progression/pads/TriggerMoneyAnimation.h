#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/async/Cancel.h"
#include "engine/async/Task.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Fwd.h"
#include "game/progression/Fwd.h"
#include "game/ui/hud/UIMessege.h"

namespace VELMODEV::Component::Trigger {

/// A pad's pay-in: while the player stands still on it, the wallet drains into the pad at one full price a second.
class TriggerMoneyAnimation : public engine::Object {
public:
    TriggerMoneyAnimation(MoneyTrigger& pad, engine::Ref<engine::ui::Image> gauge,
                          engine::Ref<engine::BoxCollider> collider, int remainingPrice,
                          engine::Ref<engine::ui::Label> label);

    float _currentprise = 0;
    int _settingprise = 0;
    /// Runs once, when the price is paid in full.
    std::function<void()> _onFullFilled;

    /// How much the pad swells while the player stands on it.
    static constexpr float kTrodOnScale = 1.1f;

    void Init(std::function<void()> onFullFilled);
    /// Brings the gauge and the label up to date.
    void ShowPrice() const;

    /// Whether the player is on the pad and may pay. The HUD's buttons are grey meanwhile.
    bool isTriggering() const { return _isTriggering; }
    void isTriggering(bool triggering);
    /// Why the player on the pad may pay nothing, until they step off and on or bring money; null when they may pay
    /// or are not on it.
    const char* Refusing() const { return unpaidFor; }
    /// The whole amount that the wallet lacks of the rest of the price, rounded up; 0 or less when it holds enough.
    int Shortfall() const;

    void Appear();
    void Enter();
    void Stay();
    void Exit();
    /// The pad is hidden. A player on it gets no exit, so it forgets them as if they had stepped off.
    void Disappear();
    /// Ends a payment under way; the player has to step off and on to pay again.
    void StopPaying();
    /// Starts the flow of coins, unless the player is steering.
    void StartMoneyAnimation();

private:
    void ScaleTo(float scale);
    void StartPaying();
    void TickHaptics();
    void Transfer();
    void Fulfil();
    void SaveRemainingPrice() const;
    engine::Task FlowCoins(engine::CancelToken stop);

    engine::Ref<engine::Node> _transform;
    engine::Ref<engine::ui::Image> _gaugeImage;
    engine::Ref<engine::BoxCollider> _collider;
    engine::Ref<engine::ui::Label> _text;
    std::string _triggerkey;
    /// The pad appeared under the player, who must not pay for it by accident.
    bool _isOverLapSinceEnable = false;
    bool _isTriggering = false;
    /// The next still step starts the sound and the coins.
    bool isSoundSFX = false;
    /// Present while the sound and the coins run.
    std::optional<engine::CancelSource> _cancelSFX;
    float vibrationTimer = 0;
    engine::tween::Tween scaling;
    /// Why a player who stands still on the pad pays nothing, if they do not: told each time they come to a stop on it.
    const char* unpaidFor = nullptr;
    /// The words for `kOutOfMoney` or `kCollectMoneyFirst`, with the amount still due.
    std::string shortfallWords;
    /// The rim shows the refusal for as long as the player stands on the pad, and the words stay with it.
    Refusal refusal = Refusal::Lasting();
};

} // namespace VELMODEV::Component::Trigger
