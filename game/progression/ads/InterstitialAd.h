#pragma once

#include <optional>

#include "engine/async/Cancel.h"
#include "engine/async/Task.h"
#include "game/core/Singleton.h"
#include "game/progression/Fwd.h"

namespace VELMODEV::Ads {

/// Decides when to ask for an interstitial, the banner and a store review. Whether one is shown is up to the services.
class InterstitialAd : public Singleton<InterstitialAd> {
public:
    /// Asks after `preDelay` seconds and then every two minutes.
    engine::Task StartInterstitialAdLoop(int preDelay);
    void StopInterstitialAdLoop();
    /// Asks for one now, if one is ready.
    void PlayInterstitialAd();
    void BannerADStart();
    /// Asks for a review in ten seconds, on whatever stage the player is by then.
    static engine::Task AppReviewEvent();

private:
    std::optional<engine::CancelSource> InterstitialAdLoopCancel;
    /// The first wait of this visit to the stage has begun.
    bool _isOne = false;
};

} // namespace VELMODEV::Ads
