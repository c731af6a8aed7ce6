/*
 * Holds the analytics options as plain data with defaults and read-only getters; AnalyticsSender
 * fills it from the asset and lists its fields for reflection in its own source file.
 */
#pragma once

#include <string>

namespace Tamberlo::Core::AnalyticsV2 {

/// The asset "Tamberlo/AnalyticsV2Settings".
struct AnalyticsV2Settings {
    /// Name parts of the stage events.
    struct _StageSettings {
        std::string _prefix_world = "world";
        std::string _prefix_stage = "stage";
        // Separate from the prefixes above, so the attribution names can change without touching
        // the others, though the defaults are the same.
        std::string _attribution_world = "world";
        std::string _attribution_stage = "stage";

        const std::string& Prefix_World() const { return _prefix_world; }
        const std::string& Prefix_Stage() const { return _prefix_stage; }
        const std::string& AttributionKey_World() const { return _attribution_world; }
        const std::string& AttributionKey_Stage() const { return _attribution_stage; }
    };

    bool _useLog = true;
    bool _useStageAutoFunnel = true;
    int _autoFunnelLastStage = 5;
    _StageSettings _stageSetting;

    bool UseStageAutoFunnel() const { return _useStageAutoFunnel; }
    int AutoFunnelLastStage() const { return _autoFunnelLastStage; }
    const _StageSettings& StageSettings() const { return _stageSetting; }
};

} // namespace Tamberlo::Core::AnalyticsV2
