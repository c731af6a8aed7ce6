/*
 * Serves requests for a full-screen ad and keeps the next ad loading. Show stores the callback and
 * displays a ready ad at once, or else may start a timer and a load; the wait then ends with a
 * load event, a failure or the timer. An accepted request ends in Finish, which answers its
 * callback, or in Drop, which does not. Closing an ad and failing to load or display one each lead
 * to a new load.
 */
#include "services/app/ads/mediation/InterstitialSlot.h"

#include "engine/core/Log.h"
#include "services/analytics/bus/AnalyticsSender.h"
#include "services/app/ads/InterstitialFunnel.h"
#include "services/app/ads/mediation/PreBidSetting.h"
#include "services/app/shell/App.h"
#include "services/app/user/User.h"

using namespace engine;
using namespace Tamberlo::Core::AnalyticsV2;
using enum EInterstitialAdsFunnel;
using Tamberlo::Core::App;

namespace Tamberlo::Ads::Adapter {

void InterstitialSlot::Initialize() {
    Events().onLoaded.Subscribe(*this, [this](const AdInfo&) { OnLoaded(); });
    Events().onLoadFailed.Subscribe(*this, [this](const AdError& error) { OnLoadFailed(error); });
    Events().onDisplayed.Subscribe(*this, [](const AdInfo&) { Log("Interstitial displayed"); });
    Events().onDisplayFailed.Subscribe(*this, [this](const AdError& error) { OnDisplayFailed(error); });
    Events().onClosed.Subscribe(*this, [this](const AdInfo&) { OnClosed(); });
    ReportClicksAndRevenueTo(AnalyticsSender::AdsInterstitialEvent());
    LoadInterstitial();
}

void InterstitialSlot::LoadInterstitial() {
    Log("[MediationAdapter.LoadInterstitial] BEGIN.");
    if (AdUnitId().empty())
        return Log("[MediationAdapter.LoadInterstitial] STOP. interstitial ad unit id is null or empty");
    // The first load asks for a bid and later ones go straight to the service. The flag is set
    // before the bid is answered, so a second call in the meantime also loads directly. An empty
    // ad unit id returns earlier and leaves the bid for a later call.
    if (std::exchange(_loadedPreBidInterstitial, true)) return RequestLoad();
    AfterPreBid(PreBidSetting::Instance().InterstitialSlotId(), [this] { RequestLoad(); });
}

void InterstitialSlot::Show(std::function<void(bool)> callback, const std::string& placement, bool waitUntilLoaded,
                            float timeOut, bool elsewhere) {
    if (!callback) callback = [](bool) {};
    SendFunnelStep(ADFN_ISC_7_CALLBACK);
    if (_interstitialShow || elsewhere) return callback(false);
    SendFunnelStep(ADFN_ISC_8_ID);
    if (AdUnitId().empty()) return callback(false);

    _interstitialPlacement = placement;
    _interstitialShow = true;
    _interstitialCallback = std::move(callback);
    if (TryDisplay()) return;
    if (!waitUntilLoaded) return Finish(false);

    // The timer starts before the load because OnLoaded takes a running timer as the sign that a
    // request is waiting.
    _interstitialTimeOut = App::After(timeOut, [this] { Finish(false); });
    LoadInterstitial();
}

bool InterstitialSlot::TryDisplay() {
    SendFunnelStep(ADFN_ISC_9_READY);
    if (!IsReady()) return false;
    SendFunnelStep(ADFN_ISC_10_CALL);
    Service().ShowFullScreen(format, AdUnitId(), _interstitialPlacement);
    return true;
}

// Takes the callback out and clears the request before calling it, so the callback may itself call
// Show without finding its own request still pending. With nothing pending, no callback is called.
void InterstitialSlot::Finish(bool shown) {
    const auto callback = std::move(_interstitialCallback);
    Drop();
    if (callback) callback(shown);
}

void InterstitialSlot::Drop() {
    App::ReleaseRoutine(_interstitialTimeOut);
    _interstitialShow = false;
    // Needed after Finish as well: a moved-from std::function holds an unspecified value.
    _interstitialCallback = nullptr;
}

void InterstitialSlot::OnLoaded() {
    _retryAttempt = 0;
    if (!_interstitialTimeOut.IsRunning()) return;

    // The request that was waiting enters the funnel a second time.
    App::ReleaseRoutine(_interstitialTimeOut);
    SendFunnelStep(ADFN_ISC_7_CALLBACK);
    SendFunnelStep(ADFN_ISC_8_ID);
    // The timer has been released by now, so it cannot end the request while the ad is on screen.
    if (!TryDisplay()) Finish(false);
}

void InterstitialSlot::OnLoadFailed(const AdError& error) {
    AnalyticsSender::AdsInterstitialEvent().FailedToLoad(_interstitialPlacement, EErrorFromType::MediationSdk,
                                                         error.code, "");
    Finish(false);
    // The counter goes up first: the first failure waits 2 seconds, the second 4, the sixth and
    // later ones 64. OnLoaded sets it back to 0.
    App::After(BackOffSeconds(++_retryAttempt), [this] { LoadInterstitial(); });
}

void InterstitialSlot::OnDisplayFailed(const AdError& error) {
    AnalyticsSender::AdsInterstitialEvent().FailedToShow(_interstitialPlacement, EErrorFromType::MediationSdk,
                                                         error.code, "");
    Finish(false);
    // The failed ad is used up: without a new load no interstitial would come again until the next launch.
    LoadInterstitial();
}

void InterstitialSlot::OnClosed() {
    Log("Interstitial dismissed");
    Finish(true);
    LoadInterstitial();
    Core::User::LastAdTime() = DateTime::Now();
}

} // namespace Tamberlo::Ads::Adapter
