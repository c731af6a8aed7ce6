/*
 * Sends ad reports to mobile analytics under an event name that belongs to the kind of ad. Handle
 * treats a report as revenue, as a failure or as a plain step, in that order, and only plain steps
 * carry the isFirst flag. That flag lives in the preferences, so it lasts from one run to the
 * next. ActionOf names the step, taking the words for Show and Complete from the handler's
 * Vocabulary.
 */
#include "services/analytics/ads/AdsEventHandler_MobileAnalytics.h"

#include "engine/storage/Preferences.h"
#include "services/analytics/bus/MobileAnalyticsHelper.h"

using namespace engine;

namespace Tamberlo::Core::AnalyticsV2::Handlers {

void AdsEventHandler_MobileAnalytics::Handle(const AdReport& report) {
    if (report.revenue) {
        Log(report);
        return MobileAnalyticsHelper::RevenuePaid(*report.revenue);
    }
    if (report.error) {
        Log(report);
        return MobileAnalyticsHelper::SendFailEvent(words.event, ActionOf(report.step), report.subject, *report.error);
    }

    // A missing preference counts as 1. Loads and starts before the first show are therefore first
    // as well, not only the show itself.
    const bool isFirst = Prefs().GetInt(words.isFirstKey, 1) == 1;
    // For a click the flag is left out of the log line, though the event below still receives it.
    Log(report, report.step == AdStep::Click ? "" : isFirst ? ",  isFirst: True" : ",  isFirst: False");
    MobileAnalyticsHelper::SendEvent(words.event, ActionOf(report.step), report.subject, isFirst);
    // Cleared after sending, so the first show still goes out as first and the steps after it do
    // not.
    if (report.step == AdStep::Show && isFirst) Prefs().SetInt(words.isFirstKey, 0);
}

const char* AdsEventHandler_MobileAnalytics::ActionOf(AdStep step) const {
    switch (step) {
        case AdStep::Load: return "load";
        case AdStep::FailedToLoad: return "fail_load";
        case AdStep::Loaded: return "loaded";
        case AdStep::Prompt: return "prompt";
        case AdStep::Start: return "start";
        case AdStep::FailedToStart: return "fail_start";
        case AdStep::Show: return words.showAction;
        case AdStep::FailedToShow: return "fail_show";
        case AdStep::Complete: return words.completeAction;
        case AdStep::FailedToComplete: return "fail_complete";
        case AdStep::Click: return "click";
        // Handle returns early for a report with revenue, so this step needs no action name. With
        // no default label, a compiler can warn when a new step is not handled.
        case AdStep::RevenuePaid: break;
    }
    return "";
}

// Handle does not call this; whoever finds the bad unit id calls it directly, without needing a
// handler object.
void InterstitialEventHandler_MobileAnalytics::SendInvalidUnitIdEvent(const RevenuePaidInfo& info) {
    MobileAnalyticsHelper::SendInvalidUnitIdEvent(info, "interstitial");
}

void RewardedEventHandler_MobileAnalytics::SendInvalidUnitIdEvent(const RevenuePaidInfo& info) {
    MobileAnalyticsHelper::SendInvalidUnitIdEvent(info, "reward_video");
}

} // namespace Tamberlo::Core::AnalyticsV2::Handlers
