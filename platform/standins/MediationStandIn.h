#pragma once

#include <memory>

#include "services/sdk/HeaderBidding.h"
#include "services/sdk/Mediation.h"

namespace platform {

/// Always has an ad, and shows it as an AdCard or a slim strip.
std::shared_ptr<Tamberlo::Sdk::Mediation> MakeMediationStandIn();
std::shared_ptr<Tamberlo::Sdk::HeaderBidding> MakeHeaderBiddingStandIn();
std::shared_ptr<Tamberlo::Sdk::SecondHeaderBidding> MakeSecondHeaderBiddingStandIn();

} // namespace platform
