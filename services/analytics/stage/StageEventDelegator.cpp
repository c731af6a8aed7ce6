#include "services/analytics/stage/StageEventDelegator.h"

#include <fmt/core.h>

#include "engine/core/EnumNames.h"
#include "engine/core/PerRun.h"
#include "services/analytics/bus/AnalyticsSender.h"
#include "services/analytics/bus/DebugLogger.h"
#include "services/analytics/bus/MobileAnalyticsHelper.h"
#include "services/analytics/tokens/AttributionEventSettings.h"
#include "services/sdk/Attribution.h"
#include "services/sdk/GameStats.h"
#include "services/util/text/DateTime.h"

using namespace engine;

namespace Tamberlo::Core::AnalyticsV2 {
namespace {

/// Empty where the key has no such part.
struct StageTexts {
    std::string world;
    std::string stage;
    std::string state;

    bool operator==(const StageTexts&) const = default;
};

/// As in "stage_3", with at least that many digits. Nothing when a prefix is needed and the settings are missing.
std::optional<StageTexts> TextsOf(const StageKey& key, int digits) {
    const auto& settings = AnalyticsSender::Settings();
    if (!key.stageType && !settings) return std::nullopt;

    const auto text = [digits](const std::string& type, int id) { return fmt::format("{}_{:0{}}", type, id, digits); };
    StageTexts texts{.state = key.stateName};
    texts.stage = text(key.stageType ? *key.stageType : settings->StageSettings().Prefix_Stage(), key.stageId);
    if (key.worldId)
        texts.world = text(key.worldType ? *key.worldType : settings->StageSettings().Prefix_World(), *key.worldId);
    return texts;
}

} // namespace

namespace Handlers {

BOOST_DEFINE_ENUM_CLASS(EFunnelEventKey, FirstOpen, World, Level)

class StageEventHandler_GameStats : public IStageEventHandler {
    using Progression = Sdk::GameStats::Progression;

    void StartStage(const StageKey& stage) override { Send(Progression::Start, stage); }
    void CompleteStage(const StageKey& stage, int score) override { Send(Progression::Complete, stage, score); }
    void FailStage(const StageKey& stage) override { Send(Progression::Fail, stage); }

    static void Send(Progression status, const StageKey& stage, std::optional<int> score = {}) {
        const auto texts = TextsOf(stage, 1);
        if (!texts) return;
        std::vector parts{texts->world, texts->stage, texts->state};
        std::erase(parts, "");
        Use<Sdk::GameStats>().SendProgression(status, parts, score);
    }
};

class StageEventHandler_MobileAnalytics : public IStageEventHandler {
    using Parameters = Sdk::MobileAnalytics::Parameters;
    static constexpr int kDigits = 3;

    void StartStage(const StageKey& stage) override {
        started = TextsOf(stage, kDigits);
        startTime = DateTime::Now();
        if (started) MobileAnalyticsHelper::Send("level_start", With({}, *started));
    }
    void CompleteStage(const StageKey& stage, int) override { End(stage, true); }
    void FailStage(const StageKey& stage) override { End(stage, false); }

    void End(const StageKey& stage, bool success) const {
        const auto texts = TextsOf(stage, kDigits);
        if (!texts) return;
        Parameters parameters = With({{"success", success ? 1 : 0}, {"fail", success ? 0 : 1}}, *texts);
        if (texts == started) parameters.push_back({"timespent", DateTime::Now().SecondsSince(startTime)});
        MobileAnalyticsHelper::Send("level_end", std::move(parameters));
    }

    static Parameters With(Parameters parameters, const StageTexts& texts) {
        if (!texts.world.empty()) parameters.push_back({"world_id", texts.world});
        parameters.push_back({"stage_id", texts.stage});
        if (!texts.state.empty()) parameters.push_back({"stage_state", texts.state});
        return parameters;
    }

    std::optional<StageTexts> started;
    DateTime startTime;
};

class StageEventHandler_Attribution : public IStageEventHandler {
    void StartStage(const StageKey& stage) override { Send(ESpecificActionStyle::Start, stage); }
    void CompleteStage(const StageKey& stage, int) override { Send(ESpecificActionStyle::End, stage); }
    void FailStage(const StageKey&) override {}

    /// Tokens are for the main line of stages only.
    static bool IsTracked(const StageKey& stage) {
        if (!stage.stageType) return true;
        const auto& settings = AnalyticsSender::Settings();
        return settings && stage.stageType == settings->StageSettings().AttributionKey_Stage() &&
               (!stage.worldType || stage.worldType == settings->StageSettings().AttributionKey_World());
    }

    static void Send(ESpecificActionStyle action, const StageKey& stage) {
        const auto token = AttributionEventSettings::Instance().TryGetSpecificEventToken(ESpecificValueStyle::Level,
                                                                                         action, stage.stageId);
        if (!IsTracked(stage) || !token || token->empty()) return;
        DebugLogger::Log("StageEventHandler_Attribution", "Send",
                         fmt::format("valueStyle: Level,  stageId: {}", stage.stageId));
        Use<Sdk::Attribution>().TrackEvent(*token);
    }
};

/// Reports the first few stages as steps of the tutorial funnel.
class StageEventHandler_Funnel : public IStageEventHandler {
    void StartStage(const StageKey& stage) override {
        StageKey untyped = stage;
        untyped.worldType = untyped.stageType = std::nullopt;
        const bool isVeryFirst = stage.stageId == 1 && stage.worldId.value_or(1) == 1;
        Send(stage, EFunnelAction::Start, isVeryFirst ? NameOf(EFunnelEventKey::FirstOpen) : MakeEventLog(untyped));
    }
    void CompleteStage(const StageKey& stage, int) override { Send(stage, EFunnelAction::End, MakeEventLog(stage)); }
    void FailStage(const StageKey&) override {}

    static std::string MakeEventLog(const StageKey& stage) {
        std::string step;
        if (stage.worldId)
            step = fmt::format("{}{:03}_", stage.worldType.value_or(NameOf(EFunnelEventKey::World)), *stage.worldId);
        step += fmt::format("{}{:03}", stage.stageType.value_or(NameOf(EFunnelEventKey::Level)), stage.stageId);
        return stage.stateName.empty() ? step : step + "_" + stage.stateName;
    }

    static void Send(const StageKey& stage, EFunnelAction action, const std::string& step) {
        const auto& settings = AnalyticsSender::Settings();
        if (!settings || stage.stageId > settings->AutoFunnelLastStage()) return;
        Use<Sdk::GameStats>().SendDesign(FunnelEventId(EFunnelCategory::Tutorial, action, step), std::nullopt);
    }
};

class StageEventHandler_RemoteAnalytics : public IStageEventHandler {
    using Progression = Sdk::RemoteAnalytics::Progression;

    void StartStage(const StageKey& stage) override { Send(Progression::Start, stage); }
    void CompleteStage(const StageKey& stage, int score) override { Send(Progression::Complete, stage, score); }
    void FailStage(const StageKey& stage) override { Send(Progression::Fail, stage); }

    static void Send(Progression status, const StageKey& stage, std::optional<int> score = {}) {
        const auto texts = TextsOf(stage, 1);
        if (texts) Use<Sdk::RemoteAnalytics>().SendProgression(status, texts->world, texts->stage, score);
    }
};

class StageEventHandler_Dummy : public IStageEventHandler {
    void StartStage(const StageKey& stage) override { Trace("StartStage", stage); }
    void CompleteStage(const StageKey& stage, int score) override {
        Trace("CompleteStage", stage, fmt::format(",  score: {}", score));
    }
    void FailStage(const StageKey& stage) override { Trace("FailStage", stage); }

    static void Trace(std::string_view operation, const StageKey& stage, std::string_view more = {}) {
        const StageTexts texts = TextsOf(stage, 1).value_or(StageTexts{});
        DebugLogger::Log(
            "StageEventHandler_Dummy", operation,
            fmt::format("world: {},  stage: {},  state: {}{}", texts.world, texts.stage, texts.state, more));
    }
};

} // namespace Handlers

void StageEventDelegator::TryAddGameStatsHandler() { Add<Handlers::StageEventHandler_GameStats>(); }
void StageEventDelegator::TryAddMobileAnalyticsHandler() { Add<Handlers::StageEventHandler_MobileAnalytics>(); }
void StageEventDelegator::TryAddAttribution() { Add<Handlers::StageEventHandler_Attribution>(); }
void StageEventDelegator::TryAddRemoteAnalytics() { Add<Handlers::StageEventHandler_RemoteAnalytics>(); }

void StageEventDelegator::TryAddFunnel() {
    const auto& settings = AnalyticsSender::Settings();
    if (settings && settings->UseStageAutoFunnel()) Add<Handlers::StageEventHandler_Funnel>();
}

} // namespace Tamberlo::Core::AnalyticsV2
