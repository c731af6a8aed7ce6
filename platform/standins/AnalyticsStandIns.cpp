/*
 * Nearly all calls here become one line in the event file: the method packs its arguments into a
 * JSON object and RecordEvent appends it under the service's name. Calls that owe their caller an
 * answer go through Answer or AnswerIfWell, so the callback runs in a later frame and the script
 * can make it fail, come late or stay away. Little is remembered between calls: the running
 * timers, two "has started" flags and the last remote values read. The classes are hidden in the
 * unnamed namespace, so the factories at the end are the way to get one.
 */
#include "platform/standins/AnalyticsStandIns.h"

#include <cmath>
#include <map>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Templates.h"
#include "engine/storage/FileStore.h"
#include "platform/standins/EventFile.h"
#include "platform/standins/Script.h"

using namespace engine;
using namespace Tamberlo::Sdk;

namespace platform {
namespace {

class GameStatsStandIn final : public GameStats {
    // `seconds` sums the finished stretches; `runningSince` is set only while a stretch is under
    // way. Started at 10, paused at 12.5, resumed at 20 and stopped at 21, a timer holds 2.5 and
    // then 3.5 seconds, which StopTimer returns as 3500.
    struct Timer {
        double seconds = 0;
        std::optional<double> runningSince;
    };

    // The default is an empty object because a default-made Json would be null, and the readers of
    // the file would then meet two shapes of "data".
    static void Record(const std::string& event, Json data = Json::object()) {
        RecordEvent("GameStats", event, std::move(data));
    }

    // Goes through SetBuild, so either way of naming the build leaves the same "build" event.
    void UseAppVersionAsBuild() override { SetBuild(Runtime::Current().Options().appVersion); }
    void SetBuild(const std::string& version) override { Record("build", {{"version", version}}); }
    void Initialize() override { Record("initialize"); }
    void SubscribeToMediationImpressions() override { Record("subscribe_to_impressions"); }
    void SetCustomDimension01(const std::string& value) override { Record("dimension_01", {{"value", value}}); }

    void SendAd(const AdEvent& ad) override {
        Json data{{"action", NameOf(ad.action)},
                  {"type", NameOf(ad.type)},
                  {"platform", ad.platform},
                  {"placement", ad.placement}};
        // The error and the duration are members only when the ad event has them.
        if (ad.error) data["error"] = NameOf(*ad.error);
        if (ad.durationMs) data["duration"] = *ad.durationMs;
        Record("ad", std::move(data));
    }
    void SendDesign(const std::string& id, std::optional<float> value) override {
        // The id itself is the event's name; without a value the data is an empty object.
        Record(id, value ? Json{{"value", *value}} : Json::object());
    }
    void SendProgression(Progression status, const std::vector<std::string>& parts, std::optional<int> score) override {
        Record("progression", {{"status", NameOf(status)}, {"parts", parts}, {"score", ToJson(score)}});
    }
    void SendResource(Flow flow, const std::string& currency, int amount, const std::string& itemType,
                      const std::string& itemId) override {
        Record("resource", {{"flow", NameOf(flow)},
                            {"currency", currency},
                            {"amount", amount},
                            {"item_type", itemType},
                            {"item_id", itemId}});
    }

    // Replaces the whole entry, so starting a name that is already in use begins again from zero.
    void StartTimer(const std::string& name) override { timers[name] = {.runningSince = RealTime()}; }
    void PauseTimer(const std::string& name) override {
        // Creates a stopped timer at zero if the name is unknown. StopTimer relies on this.
        Timer& timer = timers[name];
        // The exchange empties `runningSince` as it reads it, so a second pause in a row adds
        // nothing.
        if (const auto since = std::exchange(timer.runningSince, {})) timer.seconds += RealTime() - *since;
    }
    void ResumeTimer(const std::string& name) override {
        // Only a known, paused timer resumes. A running one keeps its start, since setting it anew
        // would lose the time since then.
        if (timers.contains(name) && !timers.at(name).runningSince) timers.at(name).runningSince = RealTime();
    }
    std::int64_t StopTimer(const std::string& name) override {
        // Pausing first adds the stretch under way to the sum. It also makes sure that there is an
        // entry, without which extract would give an empty handle that has no mapped value. An
        // unknown name therefore returns 0.
        PauseTimer(name);
        // Extracting removes the timer, so stopping it twice returns 0 the second time.
        return std::llround(timers.extract(name).mapped().seconds * 1000);
    }

    std::map<std::string, Timer> timers;
};

class MobileAnalyticsStandIn final : public MobileAnalytics {
    void LogEvent(const std::string& name, const Parameters& parameters) override {
        // Starts as an object so that an event without parameters has {} and not null.
        Json data = Json::object();
        for (const Parameter& parameter : parameters) {
            // The visitor assigns the value in the type it is held in, so a number stays a number
            // in the file. Of two parameters with one name, the later wins.
            std::visit([&](const auto& value) { data[parameter.name] = value; }, parameter.value);
        }
        RecordEvent("MobileAnalytics", name, std::move(data));
    }
};

class CrashReportingStandIn final : public CrashReporting {
    void CheckDependencies(std::function<void(Dependencies)> done) override {
        // Uses Answer and not AnswerIfWell, because a failure has to reach the caller too, as
        // Unavailable.
        Answer(Request::CrashReportingCheck,
               [done](const Reply& reply) { done(reply.fails ? Dependencies::Unavailable : Dependencies::Available); });
    }
    void Log(const std::string& line) override { RecordEvent("CrashReporting", "log", {{"line", line}}); }
};

/// Every user came of their own accord, and has opted out of being followed.
class AttributionStandIn final : public Attribution {
    static constexpr const char* kService = "Attribution";

    void Start(Config config) override {
        // Of the app secret, only whether there is one is written, not its value.
        RecordEvent(kService, "start", {{"environment", config.environment}, {"signed", config.appSecret.has_value()}});
        AnswerIfWell(Request::AttributionStart, [notify = std::move(config.onAttributionChanged)] {
            // An empty std::function throws when called, so a config without a listener must be
            // caught here.
            if (notify) notify({.network = "Organic"});
        });
    }
    void GetAdvertisingId(std::function<void(const std::string&)> done) override {
        Answer(Request::AdvertisingId,
               [done](const Reply& reply) { done(reply.fails ? "" : "00000000-0000-0000-0000-000000000000"); });
    }
    void TrackEvent(const std::string& token) override { RecordEvent(kService, token); }
    void TrackAdRevenue(const AdRevenue& ad) override {
        RecordEvent(kService, "ad_revenue",
                    {{"source", ad.source},
                     {"revenue", ad.revenue},
                     {"currency", ad.currency},
                     {"network", ad.network},
                     {"placement", ad.placement}});
    }
};

class RemoteAnalyticsStandIn final : public RemoteAnalytics {
    static constexpr const char* kService = "RemoteAnalytics";

    void Start() override {
        // `started` stays false until the answer comes in a later frame, and for good if the
        // request is scripted to fail or to be silent.
        AnswerIfWell(Request::RemoteAnalyticsStart, [this] { started = true; });
    }
    bool IsStarted() const override { return started; }

    void SendCustom(const std::string& name, const Parameters& parameters) override {
        RecordEvent(kService, name, ToJson(parameters));
    }
    void TrackAd(AdType type, const std::string& placement) override {
        RecordEvent(kService, "track_ad", {{"type", NameOf(type)}, {"placement", placement}});
    }
    void SendProgression(Progression status, const std::string& world, const std::string& stage,
                         std::optional<int> score) override {
        RecordEvent(kService, "progression",
                    {{"status", NameOf(status)}, {"world", world}, {"stage", stage}, {"score", ToJson(score)}});
    }

    // `updated` is called after a failure as well. The values read before are then still in place.
    void RefreshRemoteValues(std::function<void()> updated) override {
        Answer(Request::RemoteValues, [this, updated](const Reply& reply) {
            if (!reply.fails) {
                // Replaces all values at once, so a key taken out of the file is gone after the
                // next refresh.
                values = TryParseJson(Files().Read(kRemoteValuesFileName).value_or(""));
                // A missing file also ends as null but is quite normal, so the warning needs the
                // file to exist.
                if (values.is_null() && Files().Exists(kRemoteValuesFileName)) {
                    LogWarning("{} is no JSON; no remote values are taken from it.",
                               Files().PathOf(kRemoteValuesFileName));
                }
            }
            updated();
        });
    }
    std::string RemoteValue(const std::string& key) const override {
        const Json* value = FindMember(values, key);
        if (!value || value->is_null()) return {};
        // A string is returned bare, without the quotes that its JSON text would have. Anything
        // else is returned as JSON text, so {"lives": 5} gives "5" for "lives".
        return value->is_string() ? value->get<std::string>() : JsonText(*value);
    }

    bool started = false;
    Json values;
};

class SocialStandIn final : public Social {
    bool IsInitialized() const override { return initialized; }
    void Initialize(std::function<void()> done) override {
        AnswerIfWell(Request::SocialInit, [this, done] {
            // Set before `done` runs, so that a caller who asks IsInitialized from inside it hears
            // true.
            initialized = true;
            done();
        });
    }
    void ActivateApp() override { RecordEvent("Social", "activate_app"); }
    void SetAdvertiserTrackingEnabled(bool enabled) override {
        RecordEvent("Social", "advertiser_tracking", {{"enabled", enabled}});
    }

    bool initialized = false;
};

} // namespace

std::shared_ptr<GameStats> MakeGameStatsStandIn() { return std::make_shared<GameStatsStandIn>(); }
std::shared_ptr<MobileAnalytics> MakeMobileAnalyticsStandIn() { return std::make_shared<MobileAnalyticsStandIn>(); }
std::shared_ptr<CrashReporting> MakeCrashReportingStandIn() { return std::make_shared<CrashReportingStandIn>(); }
std::shared_ptr<Attribution> MakeAttributionStandIn() { return std::make_shared<AttributionStandIn>(); }
std::shared_ptr<Social> MakeSocialStandIn() { return std::make_shared<SocialStandIn>(); }

std::shared_ptr<RemoteAnalytics> MakeRemoteAnalyticsStandIn() {
    // This service has no settings to put on its object.
    PerRun<Templates>().Add(RemoteAnalytics::kSettingsTemplate, [](Node&) {});
    return std::make_shared<RemoteAnalyticsStandIn>();
}

} // namespace platform
