#pragma once

#include <string>

#include "services/analytics/ads/IAdsEventHandler.h"
#include "services/sdk/MobileAnalytics.h"

// Events of the mobile-analytics service. They are dropped until the shell has found the service usable.
namespace Tamberlo::Core::AnalyticsV2::MobileAnalyticsHelper {

/// Sends the event with the user properties appended.
void Send(const std::string& event, Sdk::MobileAnalytics::Parameters parameters);

void SendEvent(const std::string& event, const std::string& action, const std::string& placement, bool isFirst);
void SendFailEvent(const std::string& event, const std::string& action, const std::string& placement,
                   const ErrorInfo& errorInfo);
void RevenuePaid(const RevenuePaidInfo& info);
/// Revenue from an ad unit that is not ours. It carries no user properties.
void SendInvalidUnitIdEvent(const RevenuePaidInfo& info, const std::string& adType);

} // namespace Tamberlo::Core::AnalyticsV2::MobileAnalyticsHelper
