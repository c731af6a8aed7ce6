#include "game/progression/pads/TriggerMoneyAnimation.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/EnumNames.h"
#include "engine/physics/Queries.h"
#include "engine/storage/FileStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/UIJoystick.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Vibration.h"
#include "game/core/pool/Looks.h"
#include "game/core/pool/ObjectPool.h"
#include "game/core/save/DataManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/progression/pads/MoneyTrigger.h"
#include "game/progression/pads/TriggerManager.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "game/ui/hud/UIIndicator.h"
#include "game/ui/widgets/UITriggeringActive.h"

namespace VELMODEV::Component::Trigger {

using namespace engine;

namespace {

constexpr float kAppearDelay = 0.4f;
constexpr float kAppearSeconds = 0.6f;
constexpr float kSwellSeconds = 0.2f;
// What float steps leave of a price that the wallet covered exactly.
constexpr float kCrumb = 0.01f;

} // namespace

TriggerMoneyAnimation::TriggerMoneyAnimation(MoneyTrigger& pad, Ref<ui::Image> gauge, Ref<BoxCollider> collider,
                                             int remainingPrice, Ref<ui::Label> label)
    : _currentprise(static_cast<float>(remainingPrice)),
      _transform(pad.GetNode()),
      _gaugeImage(std::move(gauge)),
      _collider(std::move(collider)),
      _text(std::move(label)),
      _triggerkey(pad._triggerKey) {}

void TriggerMoneyAnimation::Init(std::function<void()> onFullFilled) { _onFullFilled = std::move(onFullFilled); }

void TriggerMoneyAnimation::ShowPrice() const {
    const auto price = static_cast<float>(_settingprise);
    if (_gaugeImage) _gaugeImage->fillAmount = price > 0 ? Clamp01(1 - _currentprise / price) : 0;
    if (_text) _text->SetText(ExtensionMethods::Convert(_currentprise));
}

void TriggerMoneyAnimation::isTriggering(bool triggering) {
    if (std::exchange(_isTriggering, triggering) == triggering) return;
    if (const Ref<UIIndicator> hud = UIIndicator::Existing()) {
        for (const auto& button : hud->uiBTNs) button->ActivateDeActive(!triggering);
    }
}

void TriggerMoneyAnimation::Appear() {
    scaling.Kill();
    _transform->SetLocalScale(1);
    const Bounds volume = _collider->WorldBounds();
    _isOverLapSinceEnable =
        !OverlapBox(volume.Center(), _collider->size * 0.5f, _transform->Rotation(), LayerMask::Of({"Player"}), 1)
             .empty();

    _transform->SetLocalScale(0);
    scaling = tween::Scale(_transform, 1, kAppearSeconds).SetEase(Ease::OutBack).SetDelay(kAppearDelay).InRealTime();
    // Entering stops the growth, so a player who is not on the grown pad left it while it was too small to touch.
    scaling.OnComplete([pad = Ref<TriggerMoneyAnimation>(this)] { pad->_isOverLapSinceEnable = false; });
}

void TriggerMoneyAnimation::Enter() {
    ScaleTo(kTrodOnScale);
    const bool appearedUnderPlayer = std::exchange(_isOverLapSinceEnable, false);
    const bool hasMoney = DataManager::user().StageMoney() > 0;
    const bool mayPay = !appearedUnderPlayer && hasMoney;
    isTriggering(mayPay);
    isSoundSFX = mayPay;
    unpaidFor = appearedUnderPlayer ? kStepOnAgainToPay : hasMoney ? nullptr : kCollectMoneyFirst;
    // Whatever it said the last time the player stood here holds no more.
    if (mayPay) refusal.Withdraw();
}

void TriggerMoneyAnimation::Stay() {
    if (!_isTriggering) {
        // Money that comes in meanwhile arms the pad only at the next step on it; until there is enough, the words
        // keep count of what is still to collect.
        if (unpaidFor == kCollectMoneyFirst && DataManager::user().StageMoney() > 0) unpaidFor = kStepOnAgainToPay;
        if (unpaidFor == kOutOfMoney && Shortfall() <= 0) unpaidFor = kStepOnAgainToPay;
        // A player who shuffles about on the plate and stops again expects it to pay, and is told again why not.
        if (unpaidFor == kOutOfMoney) shortfallWords = OutOfMoney(Shortfall());
        if (unpaidFor == kCollectMoneyFirst) shortfallWords = CollectMoneyFirst(Shortfall());
        refusal.Tell(unpaidFor == kOutOfMoney || unpaidFor == kCollectMoneyFirst ? shortfallWords.c_str() : unpaidFor);
        // It has taken what the player had and asks for the rest: the arrows show where money lies, once it is said.
        if (unpaidFor == kOutOfMoney && !UIJoystick::Instance().isDragging)
            ProductionManager::Instance().SendToMoney(_transform);
        return;
    }
    const UIJoystick& joystick = UIJoystick::Instance();
    if (!ProductionManager::Instance().isBuildingChoise || joystick.UnderAScreen()) {
        // An open chooser, or a popup or an ad that opened by itself in front of the park, holds the payment, which
        // goes on where it was once it has gone. The thumb that the game let go of meanwhile and takes up again then
        // only puts it off.
        if (_cancelSFX) {
            SoundManager::Cancellation(*std::exchange(_cancelSFX, std::nullopt));
            isSoundSFX = true;
        }
        return;
    }
    if (joystick.Walks()) {
        // Before the first coin, moving only puts the payment off; after it, the pad waits for the next step on it.
        // A drag let go during this frame has not stopped yet: the rest of its walk comes after these steps, and may
        // take the player off the pad, which would then have taken a frame's money from one who only walked across.
        if (_cancelSFX) {
            StopPaying();
            unpaidFor = kMovedWhilePaying;
        }
        return;
    }
    if (std::exchange(isSoundSFX, false)) StartPaying();
    TickHaptics();
    Transfer();
}

int TriggerMoneyAnimation::Shortfall() const {
    return static_cast<int>(std::ceil(_currentprise - DataManager::user().StageMoney() - kCrumb));
}

void TriggerMoneyAnimation::Exit() {
    StopPaying();
    _isOverLapSinceEnable = false;
    unpaidFor = nullptr;
    refusal.Forget();
    ScaleTo(1);
    TriggerManager::Instance().SaveTriggerData();
}

void TriggerMoneyAnimation::Disappear() {
    StopPaying();
    unpaidFor = nullptr;
    refusal.Forget();
}

void TriggerMoneyAnimation::StopPaying() {
    vibrationTimer = 0;
    isTriggering(false);
    if (_cancelSFX) SoundManager::Cancellation(*_cancelSFX);
    _cancelSFX.reset();
}

void TriggerMoneyAnimation::StartMoneyAnimation() {
    if (_cancelSFX && !UIJoystick::Instance().isDragging) FlowCoins(_cancelSFX->Token());
}

void TriggerMoneyAnimation::ScaleTo(float scale) {
    scaling.Kill();
    scaling = tween::Scale(_transform, scale, kSwellSeconds);
}

void TriggerMoneyAnimation::StartPaying() {
    SoundManager::PlaySFXLoop(SFX::SE_SpendMoney_v2, _cancelSFX.emplace());
    StartMoneyAnimation();
}

void TriggerMoneyAnimation::TickHaptics() {
    vibrationTimer += DeltaTime();
    if (vibrationTimer < Vibration::trigger_vibrationInterval) return;
    vibrationTimer = 0;
    Vibration::Vibrate();
}

void TriggerMoneyAnimation::Transfer() {
    User& user = DataManager::user();
    const float due = std::min(DeltaTime() * static_cast<float>(_settingprise), _currentprise);
    const float amount = std::min(due, user.StageMoney());
    user.StageMoney(user.StageMoney() - amount);
    _currentprise -= amount;

    if (_currentprise <= kCrumb) {
        Fulfil();
        return;
    }
    if (user.StageMoney() <= 0) {
        // The rest of the price is kept whole, so that the label, the pad file and the words that name what is still
        // to collect give one figure: the float steps leave 289.9998 of a price that the wallet was 290 short of,
        // which reads 289 on the label and in the file, and 290 in the words. A wallet with a fraction in it leaves
        // the rest to be collected in whole coins.
        _currentprise = std::ceil(_currentprise - kCrumb);
        StopPaying();
        unpaidFor = kOutOfMoney;
    }
    ShowPrice();
    SaveRemainingPrice();
}

void TriggerMoneyAnimation::Fulfil() {
    User& user = DataManager::user();
    user.StageMoney(std::nearbyint(user.StageMoney()));
    _currentprise = 0;
    StopPaying();

    const SaveGroup together;
    if (const auto action = std::exchange(_onFullFilled, {})) action();
    TriggerManager::Instance().LockTrigger_Check();
    // While a variant is being chosen nothing is delivered yet, and the files stay as the last pay step left them.
    if (ProductionManager::Instance().isBuildingChoise) TriggerManager::Instance().SaveProgress();
}

void TriggerMoneyAnimation::SaveRemainingPrice() const {
    TriggerManager& pads = TriggerManager::Instance();
    pads._triggerSaveData._savetriggerdata[_triggerkey] = Truncate(_currentprise);

    const SaveGroup together(Durability::Process);
    DataManager::SaveUser_Data(false);
    pads.SaveTriggerData();
}

Task TriggerMoneyAnimation::FlowCoins(CancelToken stop) {
    while (!stop.IsCancelled()) {
        Node& coin = ObjectPool::Instance().GetObjectFromPool("Money");
        coin.SetActive(true);
        coin.SetRotation(kNoRotation).SetPosition(Player::Instance().GetNode().Position() + kUp);
        ShowStageLook(coin);
        co_await ExtensionMethods::MoveObject(coin, _transform->Position(), nullptr, true);
    }
}

} // namespace VELMODEV::Component::Trigger
