/*
 * Sends a funnel step as a custom event named after its enumerator, so renaming one renames its
 * event.
 */
#include "services/app/ads/InterstitialFunnel.h"

#include "engine/core/EnumNames.h"
#include "services/analytics/bus/AnalyticsSender.h"

namespace Tamberlo::Core::AnalyticsV2 {

void SendFunnelStep(EInterstitialAdsFunnel step) { AnalyticsSender::CustomEvent().Send(engine::NameOf(step)); }

} // namespace Tamberlo::Core::AnalyticsV2
