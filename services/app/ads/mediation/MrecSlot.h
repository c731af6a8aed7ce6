#pragma once

#include "services/app/ads/mediation/MediationSlot.h"
#include "services/util/logging/LogClassPrinter.h"

namespace Tamberlo::Ads::Adapter {

/// The medium rectangle. It is created once, and reports nothing to analytics.
class MrecSlot : public MediationSlot {
public:
    MrecSlot() : MediationSlot(Sdk::AdFormat::MRec) {}

    void InitializeMREC();
    bool IsMRECReady() const { return _isInitedMREC && _isLoadedMREC; }
    void ShowMREC();
    void HideMREC();

private:
    void OnLoadFailed(const AdError& error);

    Util::LogClassPrinter _logPrinter{"Ads.Adapter.Mediation", "#afeeee"};
    bool _isInitedMREC = false;
    bool _isLoadedMREC = false;
    bool _isShowingMREC = false;
    int failedLoads = 0;
};

} // namespace Tamberlo::Ads::Adapter
