/*
 * Turns a funnel step into one text id and passes it to the analytics services. Each handler
 * builds the id with FunnelEventId, writes it to the debug log and then, except for the dummy,
 * sends it to its own service. The TryAdd methods register the two real handlers with the
 * delegator.
 */
#include "services/analytics/funnel/FunnelEventDelegator.h"

#include <fmt/core.h>

#include "engine/core/EnumNames.h"
#include "engine/core/PerRun.h"
#include "services/analytics/bus/DebugLogger.h"
#include "services/sdk/GameStats.h"
#include "services/sdk/RemoteAnalytics.h"

using namespace engine;

namespace Tamberlo::Core::AnalyticsV2 {
namespace Handlers {

// The log text sits in the middle and is not escaped, so a colon in it adds a level: "shop:buy"
// gives "Normal:shop:buy:End".
std::string FunnelEventId(EFunnelCategory category, EFunnelAction action, const std::string& eventLog) {
    return fmt::format("{}:{}:{}", NameOf(category), eventLog, NameOf(action));
}

class FunnelEventHandler_GameStats : public IFunnelEventHandler {
    void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, const std::string& eventLog) override {
        const std::string id = FunnelEventId(category, action, eventLog);
        DebugLogger::Log("FunnelEventHandler_GameStats", "SendFunnelEvent", id);
        // A funnel step carries no number, hence the empty optional.
        Use<Sdk::GameStats>().SendDesign(id, std::nullopt);
    }
};

class FunnelEventHandler_RemoteAnalytics : public IFunnelEventHandler {
    void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, const std::string& eventLog) override {
        const std::string id = FunnelEventId(category, action, eventLog);
        DebugLogger::Log("FunnelEventHandler_RemoteAnalytics", "SendFunnelEvent", id);
        Use<Sdk::RemoteAnalytics>().SendCustom(id, {});
    }
};

// Logs the same id as the real handlers but sends nothing.
class FunnelEventHandler_Dummy : public IFunnelEventHandler {
    void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, const std::string& eventLog) override {
        DebugLogger::Log("FunnelEventHandler_Dummy", "SendFunnelEvent", FunnelEventId(category, action, eventLog));
    }
};

} // namespace Handlers

void FunnelEventDelegator::TryAddGameStatsHandler() { Add<Handlers::FunnelEventHandler_GameStats>(); }
void FunnelEventDelegator::TryAddRemoteAnalytics() { Add<Handlers::FunnelEventHandler_RemoteAnalytics>(); }

} // namespace Tamberlo::Core::AnalyticsV2
