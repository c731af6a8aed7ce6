/*
 * Holds what the slots share: the ad unit of a format, the reporting of clicks and revenue, and
 * the optional header bid ahead of a load. InitPreBid records whether a bidder was started, and
 * AfterPreBid reads that to choose between asking for a bid and loading directly. InitPreBid
 * therefore has to run before the first load, or that load goes without a bid.
 */
#include "services/app/ads/mediation/MediationSlot.h"

#include "engine/core/PerRun.h"
#include "services/analytics/ads/AdsEventDelegator.h"
#include "services/app/ads/mediation/PreBidSetting.h"
#include "services/app/settings/BuildSetting.h"
#include "services/sdk/HeaderBidding.h"

using namespace engine;

namespace Tamberlo::Ads::Adapter {
namespace {

struct Bidder {
    bool _initializedPreBid = false;
};

} // namespace

void MediationSlot::InitPreBid() {
    const std::string& appId = PreBidSetting::Instance().AppId();
    PerRun<Bidder>()._initializedPreBid = !appId.empty();
    if (appId.empty()) return;

    Sdk::HeaderBidding& bidder = Use<Sdk::HeaderBidding>();
    bidder.Initialize(appId);
    bidder.UseMediationAsAdNetwork();
    bidder.EnableLogging(BuildSetting::IS_DEV());
    bidder.EnableTesting(BuildSetting::IS_DEV());
}

std::string MediationSlot::AdUnitId() const {
    switch (format) {
        case Sdk::AdFormat::Interstitial: return BuildSetting::INTERSTITIAL_AD_ID();
        case Sdk::AdFormat::Rewarded: return BuildSetting::REWARDED_AD_ID();
        case Sdk::AdFormat::Banner: return BuildSetting::BANNER_AD_ID();
        // Leads to the return below, as would a format added without a case of its own.
        case Sdk::AdFormat::MRec: break;
    }
    return BuildSetting::MREC_AD_ID();
}

Sdk::Mediation& MediationSlot::Service() { return Use<Sdk::Mediation>(); }

// The handlers keep a reference to the analytics object, which must outlive the subscriptions.
void MediationSlot::ReportClicksAndRevenueTo(const Core::AnalyticsV2::AdsEventDelegator& analytics) const {
    Events().onClicked.Subscribe(*this, [&analytics](const AdInfo& ad) { analytics.Click(ad.adUnitId); });
    Events().onRevenuePaid.Subscribe(*this, [&analytics](const AdInfo& ad) {
        analytics.RevenuePaid(ad.adUnitId,
                              {ad.networkName, ad.adUnitId, ad.placement, ad.networkPlacement, ad.revenue});
    });
}

void MediationSlot::AfterPreBid(const std::string& slotId, std::function<void()> load) const {
    // Here the load runs before this method returns, so callers must have their flags set
    // beforehand.
    if (!PerRun<Bidder>()._initializedPreBid || slotId.empty()) return load();

    const bool isVideo = format != Sdk::AdFormat::Banner;
    // The load hangs on the bidder's answer, good or bad. The answer is stored with the service
    // first, so that it is in place when the load starts.
    const auto passOn = [this, load = std::move(load)](const Sdk::HeaderBidding::Answer& answer) {
        const char* key = answer.failed ? Sdk::Mediation::kPreBidErrorKey : Sdk::Mediation::kPreBidResponseKey;
        Service().SetLocalExtraParameter(format, AdUnitId(), key, answer.text);
        load();
    };
    // A banner asks for 320 by 50; the other formats count as video and ask for 320 by 480.
    Use<Sdk::HeaderBidding>().RequestBid(
        {.isVideo = isVideo, .width = 320, .height = isVideo ? 480 : 50, .slotId = slotId}, passOn);
}

// The cap also keeps the shift within the range of int: the 40th failure shifts by 6, giving 64,
// and not by 40, which would be undefined for a 32-bit int.
float MediationSlot::BackOffSeconds(int failures) { return static_cast<float>(1 << std::min(failures, 6)); }

} // namespace Tamberlo::Ads::Adapter
