#pragma once

#include "services/analytics/ads/AdReportHandler.h"

namespace Tamberlo::Core::AnalyticsV2::Handlers {

/// Sends every step as one custom event per kind of ad, with the step's name as its "action".
class AdsEventHandler_RemoteAnalytics : public AdReportHandler {
protected:
    /// At `trackedStep` the service's own ad tracking is called too: an interstitial's show, or a reward's completion.
    explicit AdsEventHandler_RemoteAnalytics(const char* event, std::optional<AdStep> trackedStep = std::nullopt)
        : event(event), trackedStep(trackedStep) {}

private:
    void Handle(const AdReport& report) override;

    const char* event;
    std::optional<AdStep> trackedStep;
};

struct InterstitialEventHandler_RemoteAnalytics : AdsEventHandler_RemoteAnalytics {
    InterstitialEventHandler_RemoteAnalytics() : AdsEventHandler_RemoteAnalytics("ad_is", AdStep::Show) {}
};

struct RewardedEventHandler_RemoteAnalytics : AdsEventHandler_RemoteAnalytics {
    RewardedEventHandler_RemoteAnalytics() : AdsEventHandler_RemoteAnalytics("ad_rv", AdStep::Complete) {}
};

struct BannerEventHandler_RemoteAnalytics : AdsEventHandler_RemoteAnalytics {
    BannerEventHandler_RemoteAnalytics() : AdsEventHandler_RemoteAnalytics("ad_bn") {}
};

struct OpenAdEventHandler_RemoteAnalytics : AdsEventHandler_RemoteAnalytics {
    OpenAdEventHandler_RemoteAnalytics() : AdsEventHandler_RemoteAnalytics("ad_op", AdStep::Show) {}
};

} // namespace Tamberlo::Core::AnalyticsV2::Handlers
