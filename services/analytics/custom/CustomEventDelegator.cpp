/*
 * Carries a named event with text, integer and double parameters to the mobile and remote
 * analytics services. The mobile handler builds a typed list and hands it to
 * MobileAnalyticsHelper, which appends the user properties at the end. The remote handler turns
 * all values into text in a map keyed by name, starting from the user properties. The delegator
 * installs both through the hooks that Init calls.
 */
#include "services/analytics/custom/CustomEventDelegator.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "services/analytics/bus/AnalyticsSender.h"
#include "services/analytics/bus/DebugLogger.h"
#include "services/analytics/bus/MobileAnalyticsHelper.h"
#include "services/app/shell/App.h"

using namespace engine;

namespace Tamberlo::Core::AnalyticsV2 {
namespace Handlers {

/// Leaves out text parameters that are empty.
class CustomEventHandler_MobileAnalytics : public ICustomEventHandler {
    void SendCustomEvent(const std::string& eventName, const StringParams& stringParams, const LongParams& longParams,
                         const DoubleParams& doubleParams) override {
        Trace("Begin.  eventName: " + eventName);
        // MobileAnalyticsHelper::Send makes the same check; doing it here as well saves building
        // the list and leaves a trace of the dropped event.
        if (!App::IsInitedMobileAnalytics()) return Trace("Mobile analytics is not ready.  eventName: " + eventName);

        Sdk::MobileAnalytics::Parameters parameters;
        const auto append = [&parameters](const auto& param) {
            Trace(fmt::format("name: {},  value: {}", param.Name, param.Value));
            parameters.push_back({param.Name, param.Value});
        };
        for (const auto& param : stringParams) {
            if (!param.Value.empty()) append(param);
        }
        for (const auto& param : longParams) append(param);
        for (const auto& param : doubleParams) append(param);
        MobileAnalyticsHelper::Send(eventName, std::move(parameters));
        Trace("End");
    }

    static void Trace(std::string_view text) {
        DebugLogger::Log("CustomEventHandler_MobileAnalytics", "SendCustomEvent", text);
    }
};

// Empty text parameters are sent here, unlike in the mobile handler.
class CustomEventHandler_RemoteAnalytics : public ICustomEventHandler {
    void SendCustomEvent(const std::string& eventName, const StringParams& stringParams, const LongParams& longParams,
                         const DoubleParams& doubleParams) override {
        Sdk::RemoteAnalytics::Parameters parameters;
        // User properties go in first so that the event's own parameters win on a shared name.
        // With a user property "level" of 3 and an integer parameter "level" of 5, the service
        // gets "5". Among the event's parameters the later loops win.
        AnalyticsSender::TryAppendUserPropertiesTo(parameters);
        for (const auto& param : stringParams) parameters[param.Name] = param.Value;
        for (const auto& param : longParams) parameters[param.Name] = std::to_string(param.Value);
        // fmt writes the shortest exact text, so 0.1 becomes "0.1", where std::to_string would
        // give "0.100000".
        for (const auto& param : doubleParams) parameters[param.Name] = fmt::format("{}", param.Value);
        Use<Sdk::RemoteAnalytics>().SendCustom(eventName, parameters);
    }
};

class CustomEventHandler_Dummy : public ICustomEventHandler {
    void SendCustomEvent(const std::string& eventName, const StringParams& stringParams, const LongParams& longParams,
                         const DoubleParams& doubleParams) override {
        std::string line = "eventName: " + eventName;
        const auto list = [&line](const auto& params) {
            for (const auto& param : params) line += fmt::format(",  {}: {}", param.Name, param.Value);
        };
        list(stringParams);
        list(longParams);
        list(doubleParams);
        DebugLogger::Log("CustomEventHandler_Dummy", "SendCustomEvent", line);
    }
};

} // namespace Handlers

void CustomEventDelegator::TryAddMobileAnalyticsHandler() { Add<Handlers::CustomEventHandler_MobileAnalytics>(); }
void CustomEventDelegator::TryAddRemoteAnalytics() { Add<Handlers::CustomEventHandler_RemoteAnalytics>(); }

} // namespace Tamberlo::Core::AnalyticsV2
