/*
 * Sends the game's funnel and custom events, and keeps the name of the open funnel step in the
 * preferences, so that the next step can end it even after a restart.
 */
#include "game/core/analytics/FunnelEvent.h"

#include <fmt/core.h>

#include "engine/core/EnumNames.h"
#include "engine/core/PerRun.h"
#include "engine/storage/Preferences.h"
#include "game/core/save/DataManager.h"
#include "game/core/save/User.h"
#include "services/analytics/bus/AnalyticsSender.h"
#include "services/analytics/funnel/AnalyticsHelper.h"

using namespace engine;
namespace AnalyticsHelper = Tamberlo::Kestrelin::Analytics::AnalyticsHelper;

namespace VELMODEV {
namespace {

constexpr const char* kOpenStepKey = "Funnel";

struct FunnelCounts {
    int rvCount = 0;
};

} // namespace

// Callers count by writing through the reference; the count starts from 0 in a new run.
int& FunnelEvent::rvCount() { return PerRun<FunnelCounts>().rvCount; }

void FunnelEvent::FirstOpen() { AnalyticsHelper::SendFunnel_Open("firstopen"); }

void FunnelEvent::EventLogAdd(const std::string& EventStepName) {
    // An empty name means that no step has been stored yet, so there is nothing to end.
    if (const std::string open = Prefs().GetString(kOpenStepKey); !open.empty()) AnalyticsHelper::SendFunnel_End(open);

    const std::string step = fmt::format("00_{}_{}", NameOf(DataManager::user().SelectedStage), EventStepName);
    AnalyticsHelper::SendFunnel_Start(step);
    // The full name is stored, stage included, so the later end event matches this start even if
    // another stage has been selected by then.
    Prefs().SetString(kOpenStepKey, step);
}

void FunnelEvent::SendCustomFunnelEvent(const std::string& catergory, const std::string& eventName,
                                        const std::string& data) {
    Tamberlo::Core::AnalyticsV2::AnalyticsSender::CustomEvent().Send(catergory, {{eventName, data}});
}

} // namespace VELMODEV
