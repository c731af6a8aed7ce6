#pragma once

#include "services/app/ads/IAdapter.h"

namespace Tamberlo::Ads::Adapter {

/// For where there is no ad service: full-screen ads are always ready, show nothing, and succeed after a second.
class EditorAdapter final : public IAdapter {
public:
    void OnAppPause(bool /*pauseStatus*/) override {}
    void Init() override {}

    void LoadBanner(BannerPosiiton /*position*/) override {}
    void HideBanner() override {}
    void ShowBanner() override {}

    void LoadInterstitial() override {}
    void ShowInterstitial(std::function<void(bool)> callback, const std::string& interstitialPlacement,
                          bool waitUntilLoaded, float timeOut) override;
    void HideInterstitial() override {}
    void CancelInterstitial() override {}
    bool IsInterstitialReady() const override { return true; }

    bool IsRewardedVideoReady() const override { return true; }
    void ShowRewardedVideo(std::function<void(Code)> callback, const std::string& placement, bool waitUntilLoaded,
                           float timeOut) override;

    bool IsMRECReady() const override { return false; }
    void ShowMREC() override {}
    void HideMREC() override {}
};

} // namespace Tamberlo::Ads::Adapter
