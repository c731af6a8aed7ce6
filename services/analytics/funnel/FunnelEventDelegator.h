#pragma once

#include <string>

#include <boost/describe/enum.hpp>

#include "services/analytics/bus/EventDelegator.h"

namespace Tamberlo::Core::AnalyticsV2 {
namespace Handlers {

BOOST_DEFINE_ENUM_CLASS(EFunnelCategory, Tutorial, Normal)
BOOST_DEFINE_ENUM_CLASS(EFunnelAction, Start, End, Open)

/// How the services know a step, such as "Tutorial:firstopen:Open".
std::string FunnelEventId(EFunnelCategory category, EFunnelAction action, const std::string& eventLog);

} // namespace Handlers

using Handlers::EFunnelAction;
using Handlers::EFunnelCategory;

class IFunnelEventHandler {
public:
    virtual ~IFunnelEventHandler() = default;

    virtual void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, const std::string& eventLog) = 0;
};

/// Reports how far along a chain of steps the user has come.
class FunnelEventDelegator : public EventDelegator<IFunnelEventHandler> {
public:
    void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, const std::string& eventLog) const {
        FanOut(&IFunnelEventHandler::SendFunnelEvent, category, action, eventLog);
    }

private:
    void TryAddGameStatsHandler() override;
    void TryAddRemoteAnalytics() override;
};

} // namespace Tamberlo::Core::AnalyticsV2
