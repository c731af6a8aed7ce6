/*
 * Defines the handler interface for custom events and the delegator that passes each Send on to
 * its installed handlers.
 */
#pragma once

#include "services/analytics/bus/EventDelegator.h"
#include "services/analytics/custom/CustomEventParam.h"

namespace Tamberlo::Core::AnalyticsV2 {

class ICustomEventHandler {
public:
    virtual ~ICustomEventHandler() = default;

    virtual void SendCustomEvent(const std::string& eventName, const StringParams& stringParams,
                                 const LongParams& longParams, const DoubleParams& doubleParams) = 0;
};

/// Reports a named event with typed parameters.
class CustomEventDelegator : public EventDelegator<ICustomEventHandler> {
public:
    // A list that is left out arrives as an empty one, so handlers get all three every time. The
    // defaults are temporaries, so a handler must copy whatever it needs after the call.
    void Send(const std::string& eventName, const StringParams& stringParams = {}, const LongParams& longParams = {},
              const DoubleParams& doubleParams = {}) const {
        FanOut(&ICustomEventHandler::SendCustomEvent, eventName, stringParams, longParams, doubleParams);
    }

private:
    void TryAddMobileAnalyticsHandler() override;
    void TryAddRemoteAnalytics() override;
};

} // namespace Tamberlo::Core::AnalyticsV2
