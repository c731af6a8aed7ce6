#pragma once

#include <functional>
#include <string>

#include <boost/describe/enum.hpp>

namespace platform {

/// Everything that a stand-in answers later.
BOOST_DEFINE_ENUM_CLASS(Request, ConsentUpdate, ConsentFormLoad, ConsentFormShow, AttributionStart, AdvertisingId,
                        SocialInit, MediationInit, PreBid, InterstitialLoad, InterstitialShow, RewardedLoad,
                        RewardedShow, BannerLoad, MRecLoad, AppOpenLoad, AppOpenShow, RemoteAnalyticsStart,
                        RemoteValues, CrashReportingCheck, ReviewRequest, ReviewLaunch)

/// How a kind of request is answered. By default it succeeds at the start of the next frame.
struct Reply {
    bool fails = false;
    bool silent = false;
    float delaySeconds = 0; ///< Real time.
    int errorCode = -1;
    std::string message = "The stand-in was told to fail.";
};

/// For a test to change; it holds for the requests made from then on.
Reply& ReplyTo(Request request);
/// How many have been made in this run.
int CountOf(Request request);

/// Makes a request: `answer` runs in a later frame, as the script says.
void Answer(Request request, std::function<void(const Reply&)> answer);
/// The same for a service that has no way to report a failure, and so just says nothing.
void AnswerIfWell(Request request, std::function<void()> answer);

} // namespace platform
