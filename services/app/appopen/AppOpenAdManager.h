/*
 * Forwards app-open ad calls to an adapter held through an interface, so that callers do not
 * depend on the SDK.
 */
#pragma once

#include <memory>

#include "services/app/appopen/IAppOpenAdapter.h"

namespace Tamberlo::Ads {

/// The full-screen ads shown when the app comes up.
class AppOpenAdManager {
public:
    // The adapter is created here, so the forwarding methods can use it without a null check.
    AppOpenAdManager() { InitAdapter(); }

    static AppOpenAdManager& Instance();

    bool IsAdAvailable() const { return _adapter->IsAdAvailable(); }
    bool IsShowingAd() const { return _adapter->IsShowingAd(); }
    void LoadAd() { _adapter->LoadAd(); }
    void ShowAdIfAvailable() { _adapter->ShowAdIfAvailable(); }

private:
    void InitAdapter();

    std::unique_ptr<AppOpenAdapter::IAppOpenAdapter> _adapter;
};

} // namespace Tamberlo::Ads

namespace Tamberlo {
using Ads::AppOpenAdManager;
}
