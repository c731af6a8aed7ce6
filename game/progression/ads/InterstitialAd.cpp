#include "game/progression/ads/InterstitialAd.h"

#include "engine/async/Wait.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Queries.h"
#include "engine/ui/PointerInput.h"
#include "game/characters/camera/MainCamera.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/PlayerRideAttractionTrigger.h"
#include "game/characters/player/UIJoystick.h"
#include "game/core/sound/SoundManager.h"
#include "game/facilities/hub/BuildingMoneySpawner.h"
#include "game/facilities/hub/ServeTrigger.h"
#include "game/facilities/upkeep/MaintenanceTrigger.h"
#include "game/progression/boost/MainPlaceTriggerController.h"
#include "game/progression/pads/MoneyTrigger.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "services/app/ads/AdsHelper.h"
#include "services/app/review/InappReview.h"

namespace VELMODEV::Ads {

using namespace engine;
using Tamberlo::AdsHelper;

namespace {

/// Whether the player stands on something that answers them: a pad, a counter, a ride's gate, a wrench, a pile.
bool OnSomethingThatAnswers(const Player& player) {
    const Ref<Collider> body = player.Sibling<Collider>();
    if (!body) return false;
    const Shape shape = body->WorldShape();
    const Bounds box = shape.GetBounds();
    for (const Ref<Collider>& touched : OverlapBox(box.Center(), box.Extents(), kNoRotation)) {
        const Node& node = touched->GetNode();
        if (touched == body || !touched->isTrigger || !node.IsActive() || !touched->WorldShape().Overlaps(shape))
            continue;
        if (node.Get<MoneyTrigger>() || node.Get<ServeTrigger>() || node.Get<MaintenanceTrigger>() ||
            node.Get<PlayerRideAttractionTrigger>() || node.Get<MainPlaceTriggerController>() ||
            node.Get<BuildingMoneySpawner>())
            return true;
    }
    return false;
}

/// A moment at which an ad breaks into nothing: the player has let go and stands on nothing that answers them, and
/// no show, lesson, popup or screen has the screen.
bool AtABreak() {
    const Ref<Player> player = Player::Existing();
    const ProductionManager& director = ProductionManager::Instance();
    const UIJoystick& joystick = UIJoystick::Instance();
    return player && !joystick.isDragging && !PerRun<ui::PointerInput>().IsHeld() && director.IsStageFree() &&
           !(director.mainCamera && director.mainCamera->MainCameraCanMove()) && !joystick.UnderAScreen() &&
           !OnSomethingThatAnswers(*player);
}

} // namespace

Task InterstitialAd::StartInterstitialAdLoop(int preDelay) {
    constexpr float kIntervalSeconds = 120;
    // How long the player has to have stood still and free before an ad may come: a stop between two drags of one walk
    // is no break.
    constexpr float kBreakSeconds = 1.5f;

    if (InterstitialAdLoopCancel) InterstitialAdLoopCancel->Cancel();
    const CancelToken stopped = InterstitialAdLoopCancel.emplace().Token();
    while (!stopped.IsCancelled()) {
        if (std::exchange(_isOne, true)) {
            Log("<color=#00ff00>전면광고 대기!</color>, {}초 대기", preDelay);
            co_await Delay(kIntervalSeconds, stopped);
        } else {
            Log("<color=#00ff00>첫번째 전면광고 대기!</color>, {}초 대기", preDelay);
            co_await Delay(static_cast<float>(preDelay), stopped);
        }
        // Not in the middle of a walk nor on a pad, where the ad would cut into what the player is doing and what
        // comes of it would open under the ad: at the next break.
        float still = 0;
        while (still < kBreakSeconds && !stopped.IsCancelled()) {
            co_await NextFrame();
            still = AtABreak() ? still + DeltaTime() : 0;
        }
        if (stopped.IsCancelled()) co_return;
        PlayInterstitialAd();
    }
}

void InterstitialAd::StopInterstitialAdLoop() {
    if (!InterstitialAdLoopCancel) return;
    Log("<color=#00ff00>광고 제거!</color>");
    InterstitialAdLoopCancel->Cancel();
    InterstitialAdLoopCancel.reset();
}

void InterstitialAd::PlayInterstitialAd() {
    if (AdsHelper::Interstitial::IsOnSkippedCheat()) {
        StopInterstitialAdLoop();
        return;
    }
    if (!AdsHelper::Interstitial::IsAdReady()) return;

    Log("<color=#00ff00>전면광고 송출</color>");
    AdsHelper::Interstitial::Show(Tamberlo::EInterstitialPlacement::ad_idle,
                                  [player = Ref<Player>(Player::Instance())] {
                                      SoundManager::ResetAudios();
                                      Log("<color=#00ff00>전면광고 종료</color>");
                                      if (player) player->PlayerMove(true);
                                  });
}

void InterstitialAd::BannerADStart() {
    AdsHelper::Banner::Load(Tamberlo::EBannerPosition::Bottom);
    AdsHelper::Banner::Show();
    Log("<color=#00ff00>BANNEL OPEN!</color>");
}

Task InterstitialAd::AppReviewEvent() {
    constexpr float kDelaySeconds = 10;
    co_await AcrossScenes();
    co_await Delay(kDelaySeconds);
    Tamberlo::InappReview::Show();
}

} // namespace VELMODEV::Ads
