/*
 * Presents the ad formats behind one interface by forwarding calls to the slot concerned. The
 * slots keep their own request state and do not know each other; the adapter passes on the one
 * fact that crosses between them, a pending rewarded video. Init has to come first, since the
 * slots subscribe to their events after the service has started.
 */
#pragma once

#include "services/app/ads/IAdapter.h"
#include "services/app/ads/mediation/BannerSlot.h"
#include "services/app/ads/mediation/InterstitialSlot.h"
#include "services/app/ads/mediation/MrecSlot.h"
#include "services/app/ads/mediation/RewardedSlot.h"

namespace Tamberlo::Ads::Adapter {

/// Drives the mediation service, with one slot per format. The services and the shell's routines call back into it,
/// so it must live as long as the run.
class MediationAdapter final : public IAdapter, private engine::Object {
public:
    std::string InterstitialAdUnitId() const { return interstitial.AdUnitId(); }
    std::string RewardedAdUnitId() const { return rewarded.AdUnitId(); }
    std::string BannerAdUnitId() const { return banner.AdUnitId(); }
    std::string MRECAdUnitId() const { return mrec.AdUnitId(); }

    void OnAppPause(bool pauseStatus) override { rewarded.OnAppPause(pauseStatus); }
    void Init() override;

    void LoadBanner(BannerPosiiton position) override { banner.LoadBanner(position); }
    void HideBanner() override { banner.HideBanner(); }
    void ShowBanner() override { banner.ShowBanner(); }

    void LoadInterstitial() override { interstitial.LoadInterstitial(); }
    void ShowInterstitial(std::function<void(bool)> callback, const std::string& interstitialPlacement,
                          bool waitUntilLoaded, float timeOut) override {
        // An interstitial is refused while a rewarded request is pending, and that lasts until
        // half a second after the video closes, when its result is delivered.
        interstitial.Show(std::move(callback), interstitialPlacement, waitUntilLoaded, timeOut, rewarded.IsPending());
    }
    // Forgets the request without calling its callback. A caller that needs an answer uses
    // CancelInterstitial, which reports false.
    void HideInterstitial() override { interstitial.Drop(); }
    void CancelInterstitial() override { interstitial.Finish(false); }
    bool IsInterstitialReady() const override { return interstitial.IsReady(); }

    // Without an ad unit id the service is not asked at all.
    bool IsRewardedVideoReady() const override { return !RewardedAdUnitId().empty() && rewarded.IsReady(); }
    void ShowRewardedVideo(std::function<void(Code)> callback, const std::string& placement, bool waitUntilLoaded,
                           float timeOut) override {
        rewarded.Show(std::move(callback), placement, waitUntilLoaded, timeOut);
    }

    // Goes by the slot's own flags and not by the service's IsReady, as the two formats above do.
    bool IsMRECReady() const override { return mrec.IsMRECReady(); }
    void ShowMREC() override { mrec.ShowMREC(); }
    void HideMREC() override { mrec.HideMREC(); }

private:
    void OnSdkInitialized();

    // The slots hand their own addresses to event handlers and delayed calls, so they must stay in
    // place.
    InterstitialSlot interstitial;
    RewardedSlot rewarded;
    BannerSlot banner;
    MrecSlot mrec;
    bool _isInitialized = false;
};

} // namespace Tamberlo::Ads::Adapter
