/*
 * Translates ad reports into events of the game-stats service. A handler holds a map from steps to
 * actions; Handle drops a step that has no entry and otherwise sends the action with the ad type
 * and the subject, plus an error category if the report has an error. The subclasses for
 * interstitials, rewarded videos and banners supply only the type and their extra steps. The
 * native handler has no map and sends each step as a design event.
 */
#include "services/analytics/ads/AdsEventHandler_GameStats.h"

#include <fmt/core.h>

#include "engine/core/EnumNames.h"
#include "engine/core/PerRun.h"
#include "services/analytics/bus/AnalyticsSender.h"

using namespace engine;

namespace Tamberlo::Core::AnalyticsV2::Handlers {

using AdAction = Sdk::GameStats::AdAction;
using AdError = Sdk::GameStats::AdError;
using AdType = Sdk::GameStats::AdType;

// The code is looked at only when the mediation SDK raised the error: 509 from there gives NoFill,
// while 509 from another source gives Unknown.
AdError GameStatsHelper::GetAdError(const ErrorInfo& errorInfo) {
    const bool fromMediation = errorInfo.ErrorFromType == EErrorFromType::MediationSdk;
    return fromMediation ? _GetAdError_FromMediation(errorInfo.ErrorCode) : AdError::Unknown;
}

AdError GameStatsHelper::_GetAdError_FromMediation(int errorCode) {
    switch (errorCode) {
        case 508:
        case 510: return AdError::InternalError;
        case 509: return AdError::NoFill;
        case 520: return AdError::Offline;
        case 524:
        case 526: return AdError::UnableToPrecache;
        case 1022:
        case 1023:
        case 1036:
        case 1037: return AdError::InvalidRequest;
        // A code that is not listed still yields an event, only without a specific category.
        default: return AdError::Unknown;
    }
}

AdsEventHandler_GameStats::AdsEventHandler_GameStats(AdType type, Actions actions)
    : type(type), actions(std::move(actions)) {
    // "this->" is needed: the parameter of the same name hides the member and has already been
    // moved from. insert leaves existing keys alone, so a subclass that maps one of these steps
    // itself keeps its own action.
    this->actions.insert({{AdStep::Loaded, AdAction::Loaded},
                          {AdStep::FailedToLoad, AdAction::FailedShow},
                          {AdStep::FailedToStart, AdAction::FailedShow},
                          {AdStep::FailedToShow, AdAction::FailedShow}});
}

void AdsEventHandler_GameStats::Handle(const AdReport& report) {
    // Revenue is logged and goes no further, whatever the map holds.
    if (report.revenue) return Log(report);
    // Also guards the at() below, which would throw for a missing step.
    if (!actions.contains(report.step)) return;
    Log(report);

    Sdk::GameStats& gameStats = Use<Sdk::GameStats>();
    Sdk::GameStats::AdEvent event{actions.at(report.step), type, AnalyticsSender::ADS_SDK_NAME, report.subject};
    if (report.error) event.error = GameStatsHelper::GetAdError(*report.error);
    if (type == AdType::RewardedVideo && report.step == AdStep::Show) {
        gameStats.StartTimer(report.subject);
        event.durationMs = gameStats.StopTimer(report.subject);
    }
    gameStats.SendAd(event);
}

// With the four common steps, interstitials report six in all.
InterstitialEventHandler_GameStats::InterstitialEventHandler_GameStats()
    : AdsEventHandler_GameStats(AdType::Interstitial,
                                {{AdStep::Show, AdAction::Show}, {AdStep::Click, AdAction::Clicked}}) {}

// There is no entry for Click, so clicks on rewarded videos are dropped. A failure to complete
// goes out as FailedShow, just like the failures to load, start or show.
RewardedEventHandler_GameStats::RewardedEventHandler_GameStats()
    : AdsEventHandler_GameStats(AdType::RewardedVideo, {{AdStep::Show, AdAction::Show},
                                                        {AdStep::Complete, AdAction::RewardReceived},
                                                        {AdStep::FailedToComplete, AdAction::FailedShow}}) {}

// Without an entry for Show, banner shows are neither logged nor sent by this handler.
BannerEventHandler_GameStats::BannerEventHandler_GameStats()
    : AdsEventHandler_GameStats(AdType::Banner, {{AdStep::Click, AdAction::Clicked}}) {}

void NativeAdEventHandler_GameStats::Handle(const AdReport& report) {
    Log(report);
    // A Show for the placement "park" becomes "NativeAd:Show:park". Errors and revenue amounts are
    // not part of the event; they appear only in the log.
    Use<Sdk::GameStats>().SendDesign(fmt::format("NativeAd:{}:{}", NameOf(report.step), report.subject), std::nullopt);
}

} // namespace Tamberlo::Core::AnalyticsV2::Handlers
