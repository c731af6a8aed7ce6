#pragma once

#include "services/analytics/ads/AdReportHandler.h"
#include "services/analytics/tokens/AttributionEventSettings.h"

namespace Tamberlo::Core::AnalyticsV2::Handlers {

/// Reports revenue. For full-screen ads it also counts shows in the user record, and reports the counts that have a
/// token.
class AdsEventHandler_Attribution : public AdReportHandler {
protected:
    void Handle(const AdReport& report) override;

    /// Counts a show among all ads, saves, and reports that count and then the kind's own.
    void CountImpression(ESpecificValueStyle kind, int countOfKind) const;

private:
    void TrySendImpressionEvent(ESpecificValueStyle valueStyle, int value) const;
};

class InterstitialEventHandler_Attribution : public AdsEventHandler_Attribution {
    void Handle(const AdReport& report) override;
};

class RewardedEventHandler_Attribution : public AdsEventHandler_Attribution {
    void Handle(const AdReport& report) override;
};

class BannerEventHandler_Attribution : public AdsEventHandler_Attribution {};

} // namespace Tamberlo::Core::AnalyticsV2::Handlers
