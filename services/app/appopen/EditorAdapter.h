#pragma once

#include "engine/core/Log.h"
#include "services/app/appopen/IAppOpenAdapter.h"

namespace Tamberlo::Ads::AppOpenAdapter {

/// For where there is no app-open service: it never has an ad.
class EditorAdapter final : public IAppOpenAdapter {
public:
    bool IsAdAvailable() const override { return false; }
    bool IsShowingAd() const override { return false; }
    void LoadAd() override { engine::Log("[Tamberlo.Ads.AppOpenAdapter.EditorAdapter.LoadAd]"); }
    void ShowAdIfAvailable() override { engine::Log("[Tamberlo.Ads.AppOpenAdapter.EditorAdapter.ShowAdIfAvailable]"); }
};

} // namespace Tamberlo::Ads::AppOpenAdapter
