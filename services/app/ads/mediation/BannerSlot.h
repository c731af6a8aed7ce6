#pragma once

#include "services/app/ads/AdCodes.h"
#include "services/app/ads/mediation/MediationSlot.h"

namespace Tamberlo::Ads::Adapter {

/// The banner. Hiding destroys it, and the next show creates another with a pre-bid of its own.
class BannerSlot : public MediationSlot {
public:
    BannerSlot() : MediationSlot(Sdk::AdFormat::Banner) {}

    void Initialize();
    void LoadBanner(BannerPosiiton position);
    void ShowBanner();
    void HideBanner();

private:
    void CreateMediationBannerWithPreBid();
    void CreateMediationBanner();
    void Display() const;

    bool _bannerProcLoading = false;
    bool _bannerLoaded = false;
    bool _bannerShow = false;
    /// Show it as soon as it has been created.
    bool _bannerReservedShow = false;
    BannerPosiiton _bannerPosition = BannerPosiiton::TOP;
};

} // namespace Tamberlo::Ads::Adapter
