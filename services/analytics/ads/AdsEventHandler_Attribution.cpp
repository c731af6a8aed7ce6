/*
 * Reports ad revenue and counts of shown ads to the attribution service. The base handler sends
 * revenue and ignores reports without it. The interstitial and rewarded handlers take Show for
 * themselves: they raise their own counter in User and call CountImpression, which raises the
 * common total, saves, and tries to send an event for each of the two counts.
 */
#include "services/analytics/ads/AdsEventHandler_Attribution.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "services/analytics/bus/DebugLogger.h"
#include "services/app/settings/Configuration.h"
#include "services/app/user/User.h"
#include "services/sdk/Attribution.h"

using namespace engine;

namespace Tamberlo::Core::AnalyticsV2::Handlers {

void AdsEventHandler_Attribution::Handle(const AdReport& report) {
    if (!report.revenue) return;
    // The amount is passed on unconverted and labelled as US dollars.
    Use<Sdk::Attribution>().TrackAdRevenue(
        {.source = Configuration::kMediationRevenueSource, .revenue = report.revenue->Revenue, .currency = "USD"});
}

// With 2 interstitials and 3 rewarded videos counted so far, the next interstitial makes its own
// count 3 and the total 6; the total is tried first with 6, then the kind with 3.
void AdsEventHandler_Attribution::CountImpression(ESpecificValueStyle kind, int countOfKind) const {
    User::AdImpressionCount(User::AdImpressionCount() + 1);
    // The caller has already raised its own counter, so this one save covers both.
    User::Save();
    TrySendImpressionEvent(ESpecificValueStyle::AdImpression_All, User::AdImpressionCount());
    TrySendImpressionEvent(kind, countOfKind);
}

void AdsEventHandler_Attribution::TrySendImpressionEvent(ESpecificValueStyle valueStyle, int value) const {
    const auto token =
        AttributionEventSettings::Instance().TryGetSpecificEventToken(valueStyle, ESpecificActionStyle::Allways, value);
    // Most of the filtering happens here: a count with no token, or an empty one, sends nothing
    // and is not logged.
    if (!token || token->empty()) return;
    DebugLogger::Log(ShortTypeName(typeid(*this)), "TrySendImpressionEvent",
                     fmt::format("valueStyle: {},  value: {}", NameOf(valueStyle), value));
    Use<Sdk::Attribution>().TrackEvent(*token);
}

void InterstitialEventHandler_Attribution::Handle(const AdReport& report) {
    // Start is only logged; it then falls through to the base, which ignores it for lack of
    // revenue.
    if (report.step == AdStep::Start) Log(report);
    if (report.step != AdStep::Show) return AdsEventHandler_Attribution::Handle(report);
    User::IsImpressionCount(User::IsImpressionCount() + 1);
    CountImpression(ESpecificValueStyle::AdImpression_Interstitial, User::IsImpressionCount());
}

void RewardedEventHandler_Attribution::Handle(const AdReport& report) {
    // A Show report carries no revenue, so nothing is lost by not passing it to the base.
    if (report.step != AdStep::Show) return AdsEventHandler_Attribution::Handle(report);
    User::RvImpressionCount(User::RvImpressionCount() + 1);
    CountImpression(ESpecificValueStyle::AdImpression_RewardedVideo, User::RvImpressionCount());
}

} // namespace Tamberlo::Core::AnalyticsV2::Handlers
