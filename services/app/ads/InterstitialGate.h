#pragma once

#include "services/util/text/DateTime.h"

namespace Tamberlo::Ads {

/// The remote rules for when an interstitial may be shown: engine::PerRun<InterstitialGate>(). A row that is missing
/// or malformed counts as 0.
class InterstitialGate {
public:
    /// Counts the request towards the present window if it gets as far as that rule.
    bool CheckInterstitial(int stage);

    DateTime PrevTime() const { return _prvTime; }
    int CurrentAdCounter() const { return _adCounter; }

private:
    static bool IsFirstInterstitial();
    static void SetToNotFirstInterstitial();
    static bool IsIntervalOver();
    bool TakePlaceInWindow();

    DateTime _prvTime;
    int _adCounter = 0;
};

} // namespace Tamberlo::Ads
