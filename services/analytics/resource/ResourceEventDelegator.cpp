/*
 * Reports currency earned and spent to three analytics services, each in its own format. Every
 * handler maps Source and Sink to one static helper, which receives the direction as its first
 * argument and the details as a ResourceChange. The TryAdd methods register the handlers for the
 * real services with the delegator; the dummy only logs.
 */
#include "services/analytics/resource/ResourceEventDelegator.h"

#include <fmt/core.h>

#include "engine/core/PerRun.h"
#include "services/analytics/bus/DebugLogger.h"
#include "services/analytics/bus/MobileAnalyticsHelper.h"
#include "services/sdk/GameStats.h"
#include "services/sdk/RemoteAnalytics.h"

using namespace engine;

namespace Tamberlo::Core::AnalyticsV2 {
namespace Handlers {

class ResourceEventHandler_GameStats : public IResourceEventHandler {
    // Private here, yet callable through IResourceEventHandler, where it is public.
    void Source(const ResourceChange& earned) override { Send(Sdk::GameStats::Flow::Source, earned); }
    void Sink(const ResourceChange& spent) override { Send(Sdk::GameStats::Flow::Sink, spent); }

    // The amount goes out as given, and only the flow says whether it was earned or spent.
    // Placement comes before the item id, and both are strings, so a swap would compile.
    static void Send(Sdk::GameStats::Flow flow, const ResourceChange& change) {
        Use<Sdk::GameStats>().SendResource(flow, change.currency, change.amount, change.placement, change.itemId);
    }
};

// Direction is carried by the event name, and the item id travels under the key "item_name".
class ResourceEventHandler_MobileAnalytics : public IResourceEventHandler {
    void Source(const ResourceChange& earned) override { Send("earn_virtual_currency", earned); }
    void Sink(const ResourceChange& spent) override { Send("spend_virtual_currency", spent); }

    static void Send(const std::string& event, const ResourceChange& change) {
        // The amount stays a number here, unlike in the remote analytics handler below.
        MobileAnalyticsHelper::Send(event, {{"virtual_currency_name", change.currency},
                                            {"value", change.amount},
                                            {"placement", change.placement},
                                            {"item_name", change.itemId}});
    }
};

class ResourceEventHandler_RemoteAnalytics : public IResourceEventHandler {
    void Source(const ResourceChange& earned) override { Send("Source", earned); }
    void Sink(const ResourceChange& spent) override { Send("Sink", spent); }

    static void Send(const std::string& event, const ResourceChange& change) {
        // The amount is turned into text, so 50 is sent as "50". Renaming a key here or in the
        // other handlers changes what the service receives.
        Use<Sdk::RemoteAnalytics>().SendCustom(event, {{"currency", change.currency},
                                                       {"amount", std::to_string(change.amount)},
                                                       {"placement", change.placement},
                                                       {"itemId", change.itemId}});
    }
};

class ResourceEventHandler_Dummy : public IResourceEventHandler {
    void Source(const ResourceChange& earned) override { Trace("Source", earned); }
    void Sink(const ResourceChange& spent) override { Trace("Sink", spent); }

    // Writes the fields in the order they have in ResourceChange.
    static void Trace(std::string_view operation, const ResourceChange& change) {
        DebugLogger::Log("ResourceEventHandler_Dummy", operation,
                         fmt::format("currency: {},  amount: {},  placement: {},  itemId: {}", change.currency,
                                     change.amount, change.placement, change.itemId));
    }
};

} // namespace Handlers

void ResourceEventDelegator::TryAddGameStatsHandler() { Add<Handlers::ResourceEventHandler_GameStats>(); }
void ResourceEventDelegator::TryAddMobileAnalyticsHandler() { Add<Handlers::ResourceEventHandler_MobileAnalytics>(); }
void ResourceEventDelegator::TryAddRemoteAnalytics() { Add<Handlers::ResourceEventHandler_RemoteAnalytics>(); }

} // namespace Tamberlo::Core::AnalyticsV2
