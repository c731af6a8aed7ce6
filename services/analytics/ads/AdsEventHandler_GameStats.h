#pragma once

#include <map>

#include "services/analytics/ads/AdReportHandler.h"
#include "services/sdk/GameStats.h"

namespace Tamberlo::Core::AnalyticsV2::Handlers {

namespace GameStatsHelper {

Sdk::GameStats::AdError GetAdError(const ErrorInfo& errorInfo);
Sdk::GameStats::AdError _GetAdError_FromMediation(int errorCode);

} // namespace GameStatsHelper

/// Sends an ad event for the steps that the game-stats service has an action for.
class AdsEventHandler_GameStats : public AdReportHandler {
protected:
    using Actions = std::map<AdStep, Sdk::GameStats::AdAction>;

    /// Loads, and failures to load, start or show, are reported for every type; `actions` names the other steps.
    AdsEventHandler_GameStats(Sdk::GameStats::AdType type, Actions actions);

private:
    void Handle(const AdReport& report) override;

    Sdk::GameStats::AdType type;
    Actions actions;
};

struct InterstitialEventHandler_GameStats : AdsEventHandler_GameStats {
    InterstitialEventHandler_GameStats();
};

struct RewardedEventHandler_GameStats : AdsEventHandler_GameStats {
    RewardedEventHandler_GameStats();
};

struct BannerEventHandler_GameStats : AdsEventHandler_GameStats {
    BannerEventHandler_GameStats();
};

/// The service has no type for native ads, so their steps go out as design events.
class NativeAdEventHandler_GameStats : public AdReportHandler {
public:
    NativeAdEventHandler_GameStats() { logsInEveryBuild = true; }

private:
    void Handle(const AdReport& report) override;
};

} // namespace Tamberlo::Core::AnalyticsV2::Handlers
