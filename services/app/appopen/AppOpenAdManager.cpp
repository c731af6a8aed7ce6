/*
 * Ties the manager to the run and chooses the adapter class, which the manager's header knows by
 * its interface alone.
 */
#include "services/app/appopen/AppOpenAdManager.h"

#include "engine/core/PerRun.h"
#include "services/app/appopen/AppOpenSdkAdapter.h"

namespace Tamberlo::Ads {

AppOpenAdManager& AppOpenAdManager::Instance() { return engine::PerRun<AppOpenAdManager>(); }

void AppOpenAdManager::InitAdapter() { _adapter = std::make_unique<AppOpenAdapter::AppOpenSdkAdapter>(); }

} // namespace Tamberlo::Ads
