/*
 * Passes ad events on to the handlers of one kind of ad and decides which handlers each kind gets.
 * The reporting methods that take a finished value give FanOut the matching IAdsEventHandler
 * operation, while those that take loose error fields build an ErrorInfo first and call the other
 * overload. The TryAdd hooks further down tie each kind of ad to its own handler classes, and the
 * class named in a hook settles what is reported, whatever the hook is called.
 */
#include "services/analytics/ads/AdsEventDelegator.h"

#include "services/analytics/ads/AdsEventHandler_Attribution.h"
#include "services/analytics/ads/AdsEventHandler_GameStats.h"
#include "services/analytics/ads/AdsEventHandler_MobileAnalytics.h"
#include "services/analytics/ads/AdsEventHandler_RemoteAnalytics.h"

namespace Tamberlo::Core::AnalyticsV2 {

using namespace Handlers;

void AdsEventDelegator::RevenuePaid(Text adUnitId, const RevenuePaidInfo& info) const {
    FanOut(&IAdsEventHandler::RevenuePaid, adUnitId, info);
}

void AdsEventDelegator::FailedToLoad(Text placement, const ErrorInfo& errorInfo) const {
    FanOut(&IAdsEventHandler::FailedToLoad, placement, errorInfo);
}

// The braces fill ErrorInfo by position: source, code, text. The call goes to the virtual
// two-argument overload, so a subclass that overrides that one receives these errors too.
void AdsEventDelegator::FailedToLoad(Text placement, EErrorFromType fromType, int errorCode, Text errorStr) const {
    FailedToLoad(placement, {fromType, errorCode, errorStr});
}

void AdsEventDelegator::FailedToStart(Text placement, const ErrorInfo& errorInfo) const {
    FanOut(&IAdsEventHandler::FailedToStart, placement, errorInfo);
}

void AdsEventDelegator::FailedToShow(Text placement, const ErrorInfo& errorInfo) const {
    FanOut(&IAdsEventHandler::FailedToShow, placement, errorInfo);
}

// Reaches the handlers through the overload above, so both forms of the call look the same to
// them.
void AdsEventDelegator::FailedToShow(Text placement, EErrorFromType fromType, int errorCode, Text errorStr) const {
    FailedToShow(placement, {fromType, errorCode, errorStr});
}

void AdsEventDelegator::FailedToComplete(Text placement, const ErrorInfo& errorInfo) const {
    FanOut(&IAdsEventHandler::FailedToComplete, placement, errorInfo);
}

// Like the other loose forms, this only packs the fields; the fan-out stays in one place.
void AdsEventDelegator::FailedToComplete(Text placement, EErrorFromType fromType, int errorCode, Text errorStr) const {
    FailedToComplete(placement, {fromType, errorCode, errorStr});
}

// Interstitials get handlers for all four services. The attribution one also counts shows, next to
// reporting revenue.
void InterstitialEventDelegator::TryAddGameStatsHandler() { Add<InterstitialEventHandler_GameStats>(); }
void InterstitialEventDelegator::TryAddMobileAnalyticsHandler() { Add<InterstitialEventHandler_MobileAnalytics>(); }
void InterstitialEventDelegator::TryAddAttribution() { Add<InterstitialEventHandler_Attribution>(); }
void InterstitialEventDelegator::TryAddRemoteAnalytics() { Add<InterstitialEventHandler_RemoteAnalytics>(); }

// The first two are crossed on purpose: for rewarded videos, mobile analytics hears first.
void RewardedEventDelegator::TryAddGameStatsHandler() { Add<RewardedEventHandler_MobileAnalytics>(); }
// Because the pair is crossed, dropping this hook would silence game stats for rewarded videos,
// not mobile analytics.
void RewardedEventDelegator::TryAddMobileAnalyticsHandler() { Add<RewardedEventHandler_GameStats>(); }
// This handler keeps its own count of rewarded shows and also raises the total it shares with
// interstitials.
void RewardedEventDelegator::TryAddAttribution() { Add<RewardedEventHandler_Attribution>(); }
void RewardedEventDelegator::TryAddRemoteAnalytics() { Add<RewardedEventHandler_RemoteAnalytics>(); }

void BannerEventDelegator::TryAddGameStatsHandler() { Add<BannerEventHandler_GameStats>(); }
void BannerEventDelegator::TryAddMobileAnalyticsHandler() { Add<BannerEventHandler_MobileAnalytics>(); }
// The banner class adds nothing to the attribution base, so banners report revenue there but their
// shows are not counted.
void BannerEventDelegator::TryAddAttribution() { Add<BannerEventHandler_Attribution>(); }
void BannerEventDelegator::TryAddRemoteAnalytics() { Add<BannerEventHandler_RemoteAnalytics>(); }

// Open ads override two hooks only, with nothing here for game stats or attribution.
void OpenAdEventDelegator::TryAddMobileAnalyticsHandler() { Add<OpenAdEventHandler_MobileAnalytics>(); }
void OpenAdEventDelegator::TryAddRemoteAnalytics() { Add<OpenAdEventHandler_RemoteAnalytics>(); }

// This handler derives straight from AdReportHandler, so the step-to-action table of the other
// game-stats handlers does not apply to native ads.
void NativeAdEventDelegator::TryAddGameStatsHandler() { Add<NativeAdEventHandler_GameStats>(); }
void NativeAdEventDelegator::TryAddMobileAnalyticsHandler() { Add<NativeAdEventHandler_MobileAnalytics>(); }

} // namespace Tamberlo::Core::AnalyticsV2
