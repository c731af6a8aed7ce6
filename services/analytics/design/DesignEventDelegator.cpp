/*
 * Sends designer-chosen events to game stats and to remote analytics. Game stats gets one id made
 * of the categories and the event name, plus the optional value. Remote analytics gets the same
 * facts as separate text parameters, with a running count kept in the preferences. The delegator
 * installs these two handlers through its hooks.
 */
#include "services/analytics/design/DesignEventDelegator.h"

#include <array>

#include <fmt/core.h>

#include "engine/core/PerRun.h"
#include "engine/storage/Preferences.h"
#include "services/analytics/bus/DebugLogger.h"
#include "services/sdk/GameStats.h"
#include "services/sdk/RemoteAnalytics.h"
#include "services/util/text/StringExtensions.h"

using namespace engine;

namespace Tamberlo::Core::AnalyticsV2 {
namespace {

// Takes the categories by value so that the name can be added at the end: "shop", "gold" and the
// event "buy" give "shop:gold:buy", and no categories give just "buy".
std::string DesignEventId(std::vector<std::string> categories, const std::string& eventName) {
    categories.push_back(eventName);
    return StringExtensions::Join(categories, ":");
}

} // namespace

namespace Handlers {

class DesignEventHandler_GameStats : public IDesignEventHandler {
    void SendEvent(const std::vector<std::string>& categories, const std::string& eventName,
                   std::optional<float> eventValue) override {
        Use<Sdk::GameStats>().SendDesign(DesignEventId(categories, eventName), eventValue);
    }
};

/// Also tells how often the event was sent before on this device.
class DesignEventHandler_RemoteAnalytics : public IDesignEventHandler {
    void SendEvent(const std::vector<std::string>& categories, const std::string& eventName,
                   std::optional<float> eventValue) override {
        constexpr std::array kCategoryKeys{"category_main", "category_sub_1", "category_sub_2"};
        // The count goes by event name alone, so one name used under different categories shares a
        // counter. If 4 is stored, "4" is sent and 5 is saved.
        const std::string countKey = "deh_bb_" + eventName;
        const int earlierCalls = Prefs().GetInt(countKey);
        Prefs().SetInt(countKey, earlierCalls + 1);

        Sdk::RemoteAnalytics::Parameters parameters{{"call_cnt", std::to_string(earlierCalls)},
                                                    {"event_name", eventName}};
        // Tests whether a value was given, not what it is, so a value of 0 is still sent.
        if (eventValue) parameters["event_value"] = fmt::format("{}", *eventValue);
        // Categories fill the keys in order. A fourth would make at() throw std::out_of_range; the
        // delegator's overloads pass at most three.
        for (std::size_t i = 0; i < categories.size(); ++i) parameters[kCategoryKeys.at(i)] = categories.at(i);
        Use<Sdk::RemoteAnalytics>().SendCustom(eventName, parameters);
    }
};

class DesignEventHandler_Dummy : public IDesignEventHandler {
    void SendEvent(const std::vector<std::string>& categories, const std::string& eventName,
                   std::optional<float> eventValue) override {
        DebugLogger::Log("DesignEventHandler_Dummy", "SendEvent",
                         DesignEventId(categories, eventName) + (eventValue ? fmt::format(" = {}", *eventValue) : ""));
    }
};

} // namespace Handlers

void DesignEventDelegator::TryAddGameStatsHandler() { Add<Handlers::DesignEventHandler_GameStats>(); }
void DesignEventDelegator::TryAddRemoteAnalytics() { Add<Handlers::DesignEventHandler_RemoteAnalytics>(); }

} // namespace Tamberlo::Core::AnalyticsV2
