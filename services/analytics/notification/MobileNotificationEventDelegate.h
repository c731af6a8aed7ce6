/*
 * Declares the handler interface for notification events and the delegator that passes each event
 * to its handlers through FanOut.
 */
#pragma once

#include <string>

#include "services/analytics/bus/EventDelegator.h"

namespace Tamberlo::Core::AnalyticsV2 {

class IMobileNotificationEventHandler {
public:
    virtual ~IMobileNotificationEventHandler() = default;

    // Handlers receive references to the caller's strings, so one that works later must copy them.
    virtual void Send(const std::string& action, const std::string& placement) = 0;
};

/// Reports what became of a notification.
class MobileNotificationEventDelegate : public EventDelegator<IMobileNotificationEventHandler> {
public:
    void Send(const std::string& action, const std::string& placement) const {
        FanOut(&IMobileNotificationEventHandler::Send, action, placement);
    }

private:
    void TryAddMobileAnalyticsHandler() override;
};

} // namespace Tamberlo::Core::AnalyticsV2
