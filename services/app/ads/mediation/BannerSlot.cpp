/*
 * Creates, shows and destroys the banner view, steered by a few flags. A load runs through a
 * pre-bid to the creation of the view, which counts as loaded from then on; the service's load
 * events set or clear that flag later. A show that comes before the view exists is remembered and
 * carried out once it has been created. Hiding destroys the view, so the next show starts again
 * from the pre-bid.
 */
#include "services/app/ads/mediation/BannerSlot.h"

#include "engine/core/Log.h"
#include "services/analytics/bus/AnalyticsSender.h"
#include "services/app/ads/mediation/PreBidSetting.h"

using namespace engine;
using Tamberlo::Core::AnalyticsV2::AnalyticsSender;

namespace Tamberlo::Ads::Adapter {

void BannerSlot::Initialize() {
    Events().onLoaded.Subscribe(*this, [this](const AdInfo&) {
        _bannerLoaded = true;
        // A banner loaded ahead of any show request is neither reported nor displayed.
        if (!_bannerShow) return;
        AnalyticsSender::AdsBannerEvent().Show(AdUnitId());
        Display();
    });
    Events().onLoadFailed.Subscribe(*this, [this](const AdError& error) {
        _bannerLoaded = false;
        Log("Banner failed to load. code: {},  message: {}", error.code, error.message);
    });
    ReportClicksAndRevenueTo(AnalyticsSender::AdsBannerEvent());
}

void BannerSlot::LoadBanner(BannerPosiiton position) {
    Log("[MediationAdapter.LoadBanner] BEGIN.");
    if (AdUnitId().empty()) return Log("[MediationAdapter.LoadBanner] STOP. banner ad unit id is null or empty.");
    if (_bannerLoaded || _bannerProcLoading) return Log("[MediationAdapter.LoadBanner] BEGIN. already loaded banner.");
    // Set before the pre-bid starts: without a bidder the view is created inside the next call,
    // which clears the flag again.
    _bannerProcLoading = true;
    _bannerPosition = position;
    CreateMediationBannerWithPreBid();
}

void BannerSlot::CreateMediationBannerWithPreBid() {
    AfterPreBid(PreBidSetting::Instance().BannerSlotId(), [this] { CreateMediationBanner(); });
}

void BannerSlot::CreateMediationBanner() {
    using enum Sdk::Mediation::Position;
    _bannerProcLoading = false;
    if (std::exchange(_bannerLoaded, true)) return;
    Service().CreateView(format, AdUnitId(), _bannerPosition == BannerPosiiton::TOP ? TopCenter : BottomCenter);
    if (std::exchange(_bannerReservedShow, false)) ShowBanner();
}

void BannerSlot::ShowBanner() {
    Log("[TB.MediationAdapter.ShowBanner] BEGIN");
    _bannerShow = true;
    if (_bannerLoaded) {
        Display();
    } else {
        // Must be set before the load, which may create the view before it returns. If a load is
        // already under way, LoadBanner returns at once, and this flag makes the coming creation
        // show the banner.
        _bannerReservedShow = true;
        LoadBanner(_bannerPosition);
    }
    Log("[TB.MediationAdapter.ShowBanner] END");
}

void BannerSlot::Display() const {
    Service().SetViewBackground(format, AdUnitId(), Rgb(0x000000));
    Service().ShowView(format, AdUnitId());
}

void BannerSlot::HideBanner() {
    Log("[TB.MediationAdapter.HideBanner] BEGIN");
    _bannerReservedShow = _bannerLoaded = _bannerShow = false;
    Service().HideView(format, AdUnitId());
    Service().DestroyView(format, AdUnitId());
    Log("[TB.MediationAdapter.HideBanner] END");
}

} // namespace Tamberlo::Ads::Adapter
