#pragma once

#include <optional>
#include <string>

#include "services/analytics/bus/EventDelegator.h"

namespace Tamberlo::Core::AnalyticsV2 {

/// Names a stage in one of six ways. Where no types are given, the settings supply them.
struct StageKey {
    StageKey(int stageId) : stageId(stageId) {}
    StageKey(int worldId, int stageId, std::string stateName = {})
        : worldId(worldId), stageId(stageId), stateName(std::move(stateName)) {}
    StageKey(std::string stageType, int stageId) : stageType(std::move(stageType)), stageId(stageId) {}
    StageKey(std::string worldType, int worldId, std::string stageType, int stageId, std::string stateName = {})
        : worldType(std::move(worldType)),
          worldId(worldId),
          stageType(std::move(stageType)),
          stageId(stageId),
          stateName(std::move(stateName)) {}

    std::optional<std::string> worldType;
    std::optional<int> worldId;
    std::optional<std::string> stageType;
    int stageId;
    std::string stateName;
};

class IStageEventHandler {
public:
    virtual ~IStageEventHandler() = default;

    virtual void StartStage(const StageKey& stage) = 0;
    virtual void CompleteStage(const StageKey& stage, int score) = 0;
    virtual void FailStage(const StageKey& stage) = 0;
};

/// Reports progress through stages: StartStage(3), or CompleteStage({1, 3, "boss"}, score).
class StageEventDelegator : public EventDelegator<IStageEventHandler> {
public:
    void StartStage(const StageKey& stage) const { FanOut(&IStageEventHandler::StartStage, stage); }
    void CompleteStage(const StageKey& stage, int score) const {
        FanOut(&IStageEventHandler::CompleteStage, stage, score);
    }
    void FailStage(const StageKey& stage) const { FanOut(&IStageEventHandler::FailStage, stage); }

private:
    void TryAddGameStatsHandler() override;
    void TryAddMobileAnalyticsHandler() override;
    void TryAddAttribution() override;
    void TryAddFunnel() override;
    void TryAddRemoteAnalytics() override;
};

} // namespace Tamberlo::Core::AnalyticsV2
