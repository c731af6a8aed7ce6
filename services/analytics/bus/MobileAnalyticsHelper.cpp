/*
 * Builds parameter lists for the mobile-analytics service and logs them. Send is the common path:
 * it drops the event if the service is not ready, appends the user properties and then logs. The
 * other senders only build their parameters and call it, except the one for invalid ad units,
 * which makes the same check and logs directly so that no user properties are added.
 */
#include "services/analytics/bus/MobileAnalyticsHelper.h"

#include "engine/core/EnumNames.h"
#include "engine/core/PerRun.h"
#include "services/analytics/bus/AnalyticsSender.h"
#include "services/app/shell/App.h"

using namespace engine;

namespace Tamberlo::Core::AnalyticsV2::MobileAnalyticsHelper {
namespace {

using Parameters = Sdk::MobileAnalytics::Parameters;

Parameters RevenueParameters(const RevenuePaidInfo& info, const std::string& adType = {}) {
    Parameters parameters{{"ad_platform", AnalyticsSender::ADS_SDK_NAME},
                          {"ad_source", info.NetworkName},
                          {"ad_unit_name", info.AdUnitId},
                          {"ad_format", info.NetworkPlacement}};
    // An empty ad type adds no key, which is how RevenuePaid leaves it out.
    if (!adType.empty()) parameters.push_back({"ad_type", adType});
    // The same amount goes out under both names, in US dollars as RevenuePaidInfo holds it.
    parameters.insert(parameters.end(), {{"currency", "USD"}, {"value", info.Revenue}, {"revenue", info.Revenue}});
    return parameters;
}

} // namespace

// Takes the list by value because it is extended here before logging.
void Send(const std::string& event, Parameters parameters) {
    if (!App::IsInitedMobileAnalytics()) return;
    AnalyticsSender::TryAppendUserPropertiesToMobileAnalyticsParam(parameters);
    Use<Sdk::MobileAnalytics>().LogEvent(event, parameters);
}

void SendEvent(const std::string& event, const std::string& action, const std::string& placement, bool isFirst) {
    Send(event, {{"action", action}, {"placement", placement}, {"is_first", isFirst ? 1 : 0}});
}

void SendFailEvent(const std::string& event, const std::string& action, const std::string& placement,
                   const ErrorInfo& errorInfo) {
    Send(event, {{"action", action},
                 {"placement", placement},
                 {"fail_platform", NameOf(errorInfo.ErrorFromType)},
                 {"fail_code", std::to_string(errorInfo.ErrorCode)}});
}

void RevenuePaid(const RevenuePaidInfo& info) {
    Send(Sdk::MobileAnalytics::kAdImpressionEvent, RevenueParameters(info));
}

void SendInvalidUnitIdEvent(const RevenuePaidInfo& info, const std::string& adType) {
    if (!App::IsInitedMobileAnalytics()) return;
    Use<Sdk::MobileAnalytics>().LogEvent("ad_impression_invalid", RevenueParameters(info, adType));
}

} // namespace Tamberlo::Core::AnalyticsV2::MobileAnalyticsHelper
