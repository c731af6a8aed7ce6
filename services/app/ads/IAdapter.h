#pragma once

#include <functional>
#include <string>

#include "services/app/ads/AdCodes.h"

namespace Tamberlo::Ads::Adapter {

/// An ad service as AdManager sees it. The callback of a show runs once, at once or later; times are seconds.
class IAdapter {
public:
    virtual ~IAdapter() = default;

    virtual void OnAppPause(bool pauseStatus) = 0;
    virtual void Init() = 0;

    virtual void LoadBanner(BannerPosiiton position) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowBanner() = 0;

    virtual void LoadInterstitial() = 0;
    /// The callback gets true when an interstitial was shown and closed.
    virtual void ShowInterstitial(std::function<void(bool)> callback, const std::string& interstitialPlacement,
                                  bool waitUntilLoaded, float timeOut) = 0;
    /// Drops the pending request without answering it.
    virtual void HideInterstitial() = 0;
    /// Answers the pending request with false.
    virtual void CancelInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;

    virtual bool IsRewardedVideoReady() const = 0;
    virtual void ShowRewardedVideo(std::function<void(Code)> callback, const std::string& placement,
                                   bool waitUntilLoaded, float timeOut) = 0;

    virtual bool IsMRECReady() const = 0;
    virtual void ShowMREC() = 0;
    virtual void HideMREC() = 0;
};

} // namespace Tamberlo::Ads::Adapter
