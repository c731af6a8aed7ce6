/*
 * Answers full-screen ad requests with success after a fixed delay, ignoring placement and
 * time-out, so that callers still meet a late callback.
 */
#include "services/app/ads/EditorAdapter.h"

#include "services/app/shell/App.h"
#include "services/app/user/User.h"

namespace Tamberlo::Ads::Adapter {
namespace {

constexpr float kAdSeconds = 1;

} // namespace

void EditorAdapter::ShowInterstitial(std::function<void(bool)> callback, const std::string&, bool, float) {
    Core::App::After(kAdSeconds, [callback = std::move(callback)] {
        if (callback) callback(true);
    });
}

void EditorAdapter::ShowRewardedVideo(std::function<void(Code)> callback, const std::string&, bool, float) {
    Core::App::After(kAdSeconds, [callback = std::move(callback)] {
        // InterstitialGate measures its interval from this time, so a video restarts that wait.
        Core::User::LastAdTime() = DateTime::Now();
        if (callback) callback(Code::REWARED);
    });
}

} // namespace Tamberlo::Ads::Adapter
