#pragma once

#include <memory>

#include "services/sdk/Notifications.h"
#include "services/sdk/Review.h"

// What a phone's system and its store would do.
namespace platform {

inline constexpr const char* kNotificationsFileName = "notifications.json";

/// Keeps the schedule in the file above, in the data folder, and never shows anything.
std::shared_ptr<Tamberlo::Sdk::Notifications> MakeNotificationsStandIn();
/// Shows a small notice for a few seconds, which takes no input.
std::shared_ptr<Tamberlo::Sdk::Review> MakeReviewStandIn();

} // namespace platform
