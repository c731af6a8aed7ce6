#pragma once

#include "engine/async/Task.h"
#include "services/app/ads/mediation/MediationSlot.h"

namespace Tamberlo::Ads::Adapter {

/// Keeps one interstitial loaded, and serves one request at a time.
class InterstitialSlot : public MediationSlot {
public:
    InterstitialSlot() : MediationSlot(Sdk::AdFormat::Interstitial) {}

    void Initialize();
    void LoadInterstitial();
    /// Refuses while a request is pending, here or `elsewhere`.
    void Show(std::function<void(bool)> callback, const std::string& placement, bool waitUntilLoaded, float timeOut,
              bool elsewhere);
    /// Ends the pending request, if there is one.
    void Finish(bool shown);
    /// Ends it without a word.
    void Drop();

private:
    bool TryDisplay();
    void OnLoaded();
    void OnLoadFailed(const AdError& error);
    void OnDisplayFailed(const AdError& error);
    void OnClosed();

    std::string _interstitialPlacement;
    bool _interstitialShow = false;
    std::function<void(bool)> _interstitialCallback;
    /// Runs while the pending request waits for a load.
    engine::Task _interstitialTimeOut;
    int _retryAttempt = 0;
    bool _loadedPreBidInterstitial = false;
};

} // namespace Tamberlo::Ads::Adapter
