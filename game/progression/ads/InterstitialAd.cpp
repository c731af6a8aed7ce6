/*
 * Times the requests for interstitials and the store review, and opens the banner.
 * StartInterstitialAdLoop alternates a cancellable wait with PlayInterstitialAd until its token is
 * cancelled, either by StopInterstitialAdLoop or by a newer start. The banner and review calls
 * share no state with that loop.
 */
#include "game/progression/ads/InterstitialAd.h"

#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "game/characters/player/Player.h"
#include "game/core/sound/SoundManager.h"
#include "services/app/ads/AdsHelper.h"
#include "services/app/review/InappReview.h"

namespace VELMODEV::Ads {

using namespace engine;
using Tamberlo::AdsHelper;

Task InterstitialAd::StartInterstitialAdLoop(int preDelay) {
    constexpr float kIntervalSeconds = 120;

    if (InterstitialAdLoopCancel) InterstitialAdLoopCancel->Cancel();
    const CancelToken stopped = InterstitialAdLoopCancel.emplace().Token();
    while (!stopped.IsCancelled()) {
        // With a preDelay of 60, requests come about 60, 180 and 300 seconds after the first
        // start. Stopping does not reset the flag, so a restarted loop begins with the two-minute
        // wait.
        if (std::exchange(_isOne, true)) {
            Log("<color=#00ff00>전면광고 대기!</color>, {}초 대기", preDelay);
            co_await Delay(kIntervalSeconds, stopped);
        } else {
            Log("<color=#00ff00>첫번째 전면광고 대기!</color>, {}초 대기", preDelay);
            co_await Delay(static_cast<float>(preDelay), stopped);
        }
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
        // The loop may be the caller here. It tests its own copy of the token, not the source that
        // is reset.
        StopInterstitialAdLoop();
        return;
    }
    // A request that finds no ad ready is dropped; the loop tries again after its next wait.
    if (!AdsHelper::Interstitial::IsAdReady()) return;

    Log("<color=#00ff00>전면광고 송출</color>");
    AdsHelper::Interstitial::Show(Tamberlo::EInterstitialPlacement::ad_idle,
                                  [player = Ref<Player>(Player::Instance())] {
                                      SoundManager::ResetAudios();
                                      Log("<color=#00ff00>전면광고 종료</color>");
                                      // The player is tested first because it may be gone by the
                                      // time the callback runs.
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
    // Comes before the delay, so that the ten seconds may run on over a change of scene.
    co_await AcrossScenes();
    co_await Delay(kDelaySeconds);
    Tamberlo::InappReview::Show();
}

} // namespace VELMODEV::Ads
