#pragma once

#include "services/analytics/ads/AdReportHandler.h"

namespace Tamberlo::Core::AnalyticsV2::Handlers {

/// Only logs. Register one from TryAddDummyHandler to watch a kind of ad.
class AdsEventHandler_Dummy : public AdReportHandler {
    void Handle(const AdReport& report) override { Log(report); }
};

class InterstitialEventHandler_Dummy : public AdsEventHandler_Dummy {};
class RewardedEventHandler_Dummy : public AdsEventHandler_Dummy {};
class BannerEventHanlder_Dummy : public AdsEventHandler_Dummy {};
class OpenAdEventHandler_Dummy : public AdsEventHandler_Dummy {};
class NativeAdEventHandler_Dummy : public AdsEventHandler_Dummy {};

} // namespace Tamberlo::Core::AnalyticsV2::Handlers
