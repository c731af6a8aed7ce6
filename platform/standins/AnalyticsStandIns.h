#pragma once

#include <memory>

#include "services/sdk/Attribution.h"
#include "services/sdk/CrashReporting.h"
#include "services/sdk/GameStats.h"
#include "services/sdk/MobileAnalytics.h"
#include "services/sdk/RemoteAnalytics.h"
#include "services/sdk/Social.h"

// The services that only listen. Each writes what it hears to the event file.
namespace platform {

inline constexpr const char* kRemoteValuesFileName = "remote_config.json";

std::shared_ptr<Tamberlo::Sdk::GameStats> MakeGameStatsStandIn();
std::shared_ptr<Tamberlo::Sdk::MobileAnalytics> MakeMobileAnalyticsStandIn();
std::shared_ptr<Tamberlo::Sdk::CrashReporting> MakeCrashReportingStandIn();
std::shared_ptr<Tamberlo::Sdk::Attribution> MakeAttributionStandIn();
/// Its remote values are the members of the file above, in the data folder.
std::shared_ptr<Tamberlo::Sdk::RemoteAnalytics> MakeRemoteAnalyticsStandIn();
std::shared_ptr<Tamberlo::Sdk::Social> MakeSocialStandIn();

} // namespace platform
