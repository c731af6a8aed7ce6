#pragma once

#include <memory>

#include "services/app/appopen/IAppOpenAdapter.h"
#include "services/sdk/AppOpenAds.h"
#include "services/util/logging/LogClassPrinter.h"

namespace Tamberlo::Ads::AppOpenAdapter {

/// Holds one ad of the app-open service, and loads the next when that is spent. A failed load is not retried.
/// The service calls back into it, so it must live as long as the run.
class AppOpenSdkAdapter final : public IAppOpenAdapter {
public:
    static std::string AD_UNIT_ID();

    bool IsAdAvailable() const override { return _appOpenAd != nullptr; }
    bool IsShowingAd() const override { return isShowingAd; }
    void LoadAd() override;
    void ShowAdIfAvailable() override;

private:
    void OnOpened();
    void OnClosed();
    void OnShowFailed(const std::string& reason);
    void OnImpression();
    void OnPaid(const std::optional<Sdk::AppOpenAd::Value>& value);
    void ReplaceAd();

    Util::LogClassPrinter _logPrinter{"AppOpenAdapter.AppOpenSdkAdapter", "#8b4513"};
    std::shared_ptr<Sdk::AppOpenAd> _appOpenAd;
    bool isShowingAd = false;
};

} // namespace Tamberlo::Ads::AppOpenAdapter
