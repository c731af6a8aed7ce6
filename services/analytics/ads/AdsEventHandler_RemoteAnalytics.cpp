/*
 * Turns one ad report into calls on the remote-analytics service. It first calls the service's own
 * ad tracking if the step is the tracked one, then fills a parameter map and sends it as a custom
 * event. Error and revenue details are optional in the report and add their keys only when
 * present.
 */
#include "services/analytics/ads/AdsEventHandler_RemoteAnalytics.h"

#include <fmt/core.h>

#include "engine/core/EnumNames.h"
#include "engine/core/PerRun.h"
#include "services/sdk/RemoteAnalytics.h"

using namespace engine;

namespace Tamberlo::Core::AnalyticsV2::Handlers {

void AdsEventHandler_RemoteAnalytics::Handle(const AdReport& report) {
    using AdType = Sdk::RemoteAnalytics::AdType;
    Sdk::RemoteAnalytics& service = Use<Sdk::RemoteAnalytics>();
    // An empty trackedStep equals no step, so a handler built without one never gets in here.
    if (report.step == trackedStep) {
        service.TrackAd(report.step == AdStep::Complete ? AdType::Reward : AdType::Interstitial, report.subject);
    }

    Sdk::RemoteAnalytics::Parameters parameters{{"action", NameOf(report.step)}};
    // Clicks and revenue go under "unit_id", which leaves "placement" free for the revenue block
    // below to fill.
    parameters[report.revenue || report.step == AdStep::Click ? "unit_id" : "placement"] = report.subject;
    if (report.error) {
        parameters["error_type"] = NameOf(report.error->ErrorFromType);
        parameters["error_code"] = std::to_string(report.error->ErrorCode);
        parameters["error_str"] = report.error->ErrorStr;
    }
    if (report.revenue) {
        parameters["placement"] = report.revenue->Placement;
        parameters["network_name"] = report.revenue->NetworkName;
        parameters["network_placement"] = report.revenue->NetworkPlacement;
        parameters["revenue"] = fmt::format("{}", report.revenue->Revenue);
    }
    service.SendCustom(event, parameters);
}

} // namespace Tamberlo::Core::AnalyticsV2::Handlers
