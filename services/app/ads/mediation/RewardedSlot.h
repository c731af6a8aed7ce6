#pragma once

#include "engine/async/Task.h"
#include "services/app/ads/AdCodes.h"
#include "services/app/ads/mediation/MediationSlot.h"

namespace Tamberlo::Ads::Adapter {

/// Keeps one rewarded video loaded. A new request replaces a pending one.
class RewardedSlot : public MediationSlot {
public:
    RewardedSlot() : MediationSlot(Sdk::AdFormat::Rewarded) {}

    void Initialize();
    void Show(std::function<void(Code)> callback, const std::string& placement, bool waitUntilLoaded, float timeOut);
    bool IsPending() const { return static_cast<bool>(_rewardedVideoCallback); }
    void OnAppPause(bool paused) const;

private:
    void LoadRewardedAd();
    void LoadMediationWithPreBidRewardedAd();
    void LoadMediationRewardedAd();
    engine::Task DisplayOnceLoaded(float timeOut);
    void OnClosed();
    void Dispatch();
    void Finish(Code code);

    std::function<void(Code)> _rewardedVideoCallback;
    std::string _rewardedPlacement;
    engine::Task waiting;
    bool _isRewarded = false;
    /// Seconds before the next load; 0 after one that succeeded.
    float _dealyedLoadTimeRewardedVideo = 0;
    bool _isLoadedPreBidRewardedVideo = false;
};

} // namespace Tamberlo::Ads::Adapter
