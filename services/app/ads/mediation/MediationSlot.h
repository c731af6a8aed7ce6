#pragma once

#include <functional>
#include <string>

#include "services/sdk/Mediation.h"

namespace Tamberlo::Core::AnalyticsV2 {
class AdsEventDelegator;
}

namespace Tamberlo::Ads::Adapter {

/// What the four formats of the mediation adapter have in common: an ad unit, its events, and a pre-bid.
class MediationSlot : public engine::Object {
public:
    /// Starts the header bidder, if the settings name an app for it.
    static void InitPreBid();

    /// From the build settings; empty when the format is not used.
    std::string AdUnitId() const;
    bool IsReady() const { return Service().IsReady(format, AdUnitId()); }

protected:
    using AdInfo = Sdk::Mediation::AdInfo;
    using AdError = Sdk::Mediation::AdError;

    explicit MediationSlot(Sdk::AdFormat format) : format(format) {}

    static Sdk::Mediation& Service();
    Sdk::Mediation::AdEvents& Events() const { return Service().EventsOf(format); }
    void RequestLoad() const { Service().Load(format, AdUnitId()); }
    void ReportClicksAndRevenueTo(const Core::AnalyticsV2::AdsEventDelegator& analytics) const;

    /// Hands the header bidder's answer, or its error, to the mediation service and then loads. Without a slot or a
    /// bidder it loads at once.
    void AfterPreBid(const std::string& slotId, std::function<void()> load) const;
    /// Two seconds after the first failure in a row, doubling up to 64.
    static float BackOffSeconds(int failures);

    const Sdk::AdFormat format;
};

} // namespace Tamberlo::Ads::Adapter
