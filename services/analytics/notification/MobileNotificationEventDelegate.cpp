/*
 * Reports notification events to mobile analytics, or only to the debug log in the case of the
 * dummy handler. TryAddMobileAnalyticsHandler registers the real one with the delegator.
 */
#include "services/analytics/notification/MobileNotificationEventDelegate.h"

#include "services/analytics/bus/DebugLogger.h"
#include "services/analytics/bus/MobileAnalyticsHelper.h"

namespace Tamberlo::Core::AnalyticsV2 {
namespace Handlers {

class MobileNotificationEventHandler_MobileAnalytics : public IMobileNotificationEventHandler {
    void Send(const std::string& action, const std::string& placement) override {
        DebugLogger::Log("MobileNotificationEventHandler_MobileAnalytics", "Send",
                         "action: " + action + ",  placement: " + placement);
        // Every action shares the event name "notification", so reports tell them apart by the
        // "action" parameter alone.
        MobileAnalyticsHelper::Send("notification", {{"action", action}, {"placement", placement}});
    }
};

// Its Send has no effect beyond the log line, which makes it usable where nothing may be reported.
class MobileNotificationEventHandler_Dummy : public IMobileNotificationEventHandler {
    void Send(const std::string& action, const std::string& placement) override {
        DebugLogger::Log("MobileNotificationEventHandler_Dummy", "Send",
                         "Action: " + action + ",  Placement: " + placement);
    }
};

} // namespace Handlers

void MobileNotificationEventDelegate::TryAddMobileAnalyticsHandler() {
    Add<Handlers::MobileNotificationEventHandler_MobileAnalytics>();
}

} // namespace Tamberlo::Core::AnalyticsV2
