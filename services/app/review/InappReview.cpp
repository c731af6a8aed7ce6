/*
 * Reports the "prompt_ratings" event, then runs the store review in two steps: a request that
 * yields a ticket, and a launch that needs it. Show waits for neither; their results go to the
 * log.
 */
#include "services/app/review/InappReview.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "services/analytics/bus/AnalyticsSender.h"
#include "services/sdk/Review.h"

using namespace engine;
using Tamberlo::Sdk::ReviewError;

namespace Tamberlo::Core {

void InappReview::Show() {
    AnalyticsV2::AnalyticsSender::CustomEvent().Send("prompt_ratings");

    Log("Review - Request");
    const std::shared_ptr<Sdk::ReviewManager> manager = Use<Sdk::Review>().CreateManager();
    // The callback holds its own share of the manager, which would otherwise lose its last owner
    // here when Show returns.
    manager->RequestReviewFlow([manager](ReviewError requestError, const std::string& ticket) {
        Log("Review - Complete");
        if (requestError != ReviewError::NoError) return Log("Review - ErrorCode : ${}", NameOf(requestError));

        Log("Review - LaunchReviewFlow");
        manager->LaunchReviewFlow(ticket, [](ReviewError launchError) {
            Log("Review - LaunchReviewFlow - complete");
            if (launchError == ReviewError::ErrorLaunchingFlow) Log("Review - LaunchReviewFlow - ErrorLaunchingFlow");
        });
    });
    Log("Review - Wait");
}

} // namespace Tamberlo::Core
