#pragma once

#include <memory>

#include "services/sdk/Consent.h"

namespace platform {

/// Consent is required where the user's settings say "consent_required": "true", or the request poses as European.
/// The form outlives scene changes. Agreeing is remembered; declining leaves consent required.
std::shared_ptr<Tamberlo::Sdk::Consent> MakeConsentStandIn();

} // namespace platform
