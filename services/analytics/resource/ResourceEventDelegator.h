/*
 * Declares the currency report: callers give plain values to Source or Sink, the delegator packs
 * them into one ResourceChange, and FanOut hands that to the handlers.
 */
#pragma once

#include <string>

#include "services/analytics/bus/EventDelegator.h"

namespace Tamberlo::Core::AnalyticsV2 {

struct ResourceChange {
    std::string currency;
    // The direction is not stored here; it lies in whether Source or Sink is called.
    int amount = 0;
    std::string placement;
    std::string itemId;
};

class IResourceEventHandler {
public:
    virtual ~IResourceEventHandler() = default;

    virtual void Source(const ResourceChange& earned) = 0;
    virtual void Sink(const ResourceChange& spent) = 0;
};

/// Reports currency earned and spent.
class ResourceEventDelegator : public EventDelegator<IResourceEventHandler> {
public:
    void Source(const std::string& currency, int amount, const std::string& placement,
                const std::string& itemId) const {
        // The temporary lives until FanOut returns, so a handler that needs the change later must
        // copy it. The braces fill the fields in declaration order.
        FanOut(&IResourceEventHandler::Source, ResourceChange{currency, amount, placement, itemId});
    }
    void Sink(const std::string& currency, int amount, const std::string& placement, const std::string& itemId) const {
        FanOut(&IResourceEventHandler::Sink, ResourceChange{currency, amount, placement, itemId});
    }

private:
    void TryAddGameStatsHandler() override;
    void TryAddMobileAnalyticsHandler() override;
    void TryAddRemoteAnalytics() override;
};

} // namespace Tamberlo::Core::AnalyticsV2
