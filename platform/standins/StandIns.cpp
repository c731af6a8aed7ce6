#include "platform/standins/StandIns.h"

#include "engine/core/PerRun.h"
#include "platform/standins/AnalyticsStandIns.h"
#include "platform/standins/AppOpenStandIn.h"
#include "platform/standins/ConsentStandIn.h"
#include "platform/standins/MediationStandIn.h"
#include "platform/standins/SystemStandIns.h"

using namespace engine;

namespace platform {
namespace {

// Service is deduced from the factory's return type, so a factory has to return a pointer to the
// interface that is looked up, not to its own class.
template <class Service>
void Offer(std::shared_ptr<Service> (*make)()) {
    if (!Find<Service>()) Provide(make());
}

} // namespace

void ProvideStandIns() {
    Offer(MakeGameStatsStandIn);
    Offer(MakeMobileAnalyticsStandIn);
    Offer(MakeCrashReportingStandIn);
    Offer(MakeAttributionStandIn);
    Offer(MakeRemoteAnalyticsStandIn);
    Offer(MakeSocialStandIn);
    Offer(MakeMediationStandIn);
    Offer(MakeHeaderBiddingStandIn);
    Offer(MakeSecondHeaderBiddingStandIn);
    Offer(MakeAppOpenStandIn);
    Offer(MakeConsentStandIn);
    Offer(MakeNotificationsStandIn);
    Offer(MakeReviewStandIn);
}

} // namespace platform
