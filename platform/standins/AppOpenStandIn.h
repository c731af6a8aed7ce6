#pragma once

#include <memory>

#include "services/sdk/AppOpenAds.h"

namespace platform {

/// Always has an ad, and shows it as an AdCard. A scripted show failure comes after "opened", the worst case.
std::shared_ptr<Tamberlo::Sdk::AppOpenAds> MakeAppOpenStandIn();

} // namespace platform
