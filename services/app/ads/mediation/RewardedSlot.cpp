/*
 * Keeps a rewarded video loading and plays it on request. A request stays pending from Show until
 * Finish calls its callback. Show starts a routine that checks each frame for a ready ad and then
 * displays it; a failed load does not end that wait but schedules another load. The reward and the
 * closing arrive as separate events, so Dispatch settles the result shortly after the ad closes.
 */
#include "services/app/ads/mediation/RewardedSlot.h"

#include "engine/async/Wait.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "services/analytics/bus/AnalyticsSender.h"
#include "services/app/ads/mediation/PreBidSetting.h"
#include "services/app/shell/App.h"
#include "services/app/user/User.h"

using namespace engine;
using namespace Tamberlo::Core::AnalyticsV2;
using Tamberlo::Core::App;

namespace Tamberlo::Ads::Adapter {
namespace {

// A fixed delay, where the interstitial's doubles.
constexpr float kRetrySeconds = 5;
/// Some networks grant the reward a moment after they close.
constexpr float kLateRewardSeconds = 0.5f;

RewardedEventDelegator& Reports() { return AnalyticsSender::AdsRewardedVideoEvent(); }

} // namespace

void RewardedSlot::Initialize() {
    Events().onLoaded.Subscribe(*this, [this](const AdInfo&) {
        Log("Rewarded ad loaded");
        _dealyedLoadTimeRewardedVideo = 0;
    });
    Events().onLoadFailed.Subscribe(*this, [this](const AdError& error) {
        // The placement is that of the latest request, and is empty before the first one.
        Reports().FailedToLoad(_rewardedPlacement, EErrorFromType::MediationSdk, error.code, "");
        LoadRewardedAd();
    });
    Events().onDisplayed.Subscribe(*this, [](const AdInfo&) { Log("Rewarded ad displayed"); });
    Events().onDisplayFailed.Subscribe(*this, [this](const AdError& error) {
        Reports().FailedToShow(_rewardedPlacement, EErrorFromType::MediationSdk, error.code, "");
        Finish(Code::LOAD_FAIL);
        LoadRewardedAd();
    });
    Events().onRewarded.Subscribe(*this, [this](const AdInfo&) { _isRewarded = true; });
    Events().onClosed.Subscribe(*this, [this](const AdInfo&) { OnClosed(); });
    ReportClicksAndRevenueTo(Reports());
    LoadRewardedAd();
}

void RewardedSlot::LoadRewardedAd() {
    Log("[MediationAdapter.LoadRewardedAd] BEGIN.");
    if (AdUnitId().empty()) return Log("[MediationAdapter.LoadRewardedAd] STOP. reward ad unit id is null or empty.");
    LoadMediationWithPreBidRewardedAd();
}

void RewardedSlot::LoadMediationWithPreBidRewardedAd() {
    if (std::exchange(_isLoadedPreBidRewardedVideo, true)) return LoadMediationRewardedAd();
    AfterPreBid(PreBidSetting::Instance().RewardedVideoSlotId(), [this] { LoadMediationRewardedAd(); });
}

void RewardedSlot::LoadMediationRewardedAd() {
    // Each load leaves a delay behind for the next, and onLoaded clears it. The first load finds 0
    // and goes out at once, leaving 5; if it fails, the next one waits 5 seconds; if it succeeds,
    // the load after closing finds 0 again.
    if (const float delay = std::exchange(_dealyedLoadTimeRewardedVideo, kRetrySeconds); delay > 0) {
        App::After(delay, [this] { RequestLoad(); });
    } else {
        RequestLoad();
    }
}

void RewardedSlot::Show(std::function<void(Code)> callback, const std::string& placement, bool waitUntilLoaded,
                        float timeOut) {
    if (!callback) callback = [](Code) {};
    // Refused before anything is changed, so a request already pending stays as it is.
    if (AdUnitId().empty()) return callback(Code::FAIL);

    // An earlier wait would time out on this request's callback, or show a second video.
    App::ReleaseRoutine(waiting);
    _rewardedPlacement = placement;
    _isRewarded = false;
    // A callback still pending from an earlier request is overwritten here without being called.
    _rewardedVideoCallback = std::move(callback);
    if (!IsReady() && !waitUntilLoaded) return Finish(Code::LOAD_FAIL);
    // An ad that is ready takes this path too: the routine skips its waiting loop and displays it.
    waiting = App::Routine(DisplayOnceLoaded(timeOut));
}

Task RewardedSlot::DisplayOnceLoaded(float timeOut) {
    while (!IsReady()) {
        // Readiness is tested before time is taken off, so an ad that becomes ready in the last
        // frame is still shown. With a limit of 1 second and frames of 0.4, the rest goes 0.6,
        // 0.2, -0.2, and the third pass times out.
        timeOut -= DeltaTime();
        if (timeOut < 0) {
            Reports().FailedToShow(_rewardedPlacement, EErrorFromType::Unknown, 0, "");
            co_return Finish(Code::TIME_OUT);
        }
        co_await NextFrame();
    }
    Reports().Show(_rewardedPlacement);
    Service().ShowFullScreen(format, AdUnitId(), _rewardedPlacement);
}

void RewardedSlot::OnAppPause(bool paused) const {
    if (IsPending()) AnalyticsSender::OnAppPause(paused, _rewardedPlacement);
}

void RewardedSlot::OnClosed() {
    // The callback stays pending during this delay, while the next load starts without waiting for
    // it.
    App::After(kLateRewardSeconds, [this] { Dispatch(); });
    Core::User::LastAdTime() = DateTime::Now();
    LoadRewardedAd();
}

void RewardedSlot::Dispatch() {
    const bool rewarded = std::exchange(_isRewarded, false);
    if (rewarded) Reports().Complete(_rewardedPlacement);
    // SUCCESS means that the ad was closed without a reward.
    Finish(rewarded ? Code::REWARED : Code::SUCCESS);
}

void RewardedSlot::Finish(Code code) {
    // The callback is cleared before it runs, so it may start a new request, and a second Finish
    // does nothing.
    if (const auto callback = std::exchange(_rewardedVideoCallback, {})) callback(code);
}

} // namespace Tamberlo::Ads::Adapter
