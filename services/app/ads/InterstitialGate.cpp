/*
 * Decides whether an interstitial may be shown now, by the on switch, the starting stage, the time
 * since the last ad and a quota per time window, in that order. A funnel step goes out before each
 * rule, so the last one sent tells how far a request got. The first refusal ends the check, and
 * only the last rule changes the window's time and counter.
 */
#include "services/app/ads/InterstitialGate.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/Preferences.h"
#include "services/app/ads/InterstitialFunnel.h"
#include "services/app/statics/RemoteConfig.h"
#include "services/app/user/User.h"
#include "services/util/text/CollectionExtensions.h"

using namespace engine;
using enum Tamberlo::Core::AnalyticsV2::EInterstitialAdsFunnel;

namespace Tamberlo::Ads {
namespace {

constexpr const char* kNotFirstKey = "tb_am_is_ifi";
constexpr int kShortestIntervalSeconds = 5;

} // namespace

bool InterstitialGate::CheckInterstitial(int stage) {
    SendFunnelStep(ADFN_ISC_2_ON);
    if (RemoteConfigToInt(RemoteConfig::IS_ON) == 0) {
        Log("[Tamberlo.AdManager.CheckInterstitial] Is turned off.");
        return false;
    }

    SendFunnelStep(ADFN_ISC_3_LV);
    if (stage < RemoteConfigToInt(RemoteConfig::IS_START_LV)) {
        Log("[Tamberlo.AdManager.CheckInterstitial] Failed to reach the exposure start stage. stage: {}", stage);
        return false;
    }

    SendFunnelStep(ADFN_ISC_4_INTER);
    // The interval is not tested until the key is stored. Storing it here uses up that exemption,
    // whatever the window rule then answers.
    if (IsFirstInterstitial()) {
        SetToNotFirstInterstitial();
    } else if (!IsIntervalOver()) {
        return false;
    }

    SendFunnelStep(ADFN_ISC_5_N_N);
    return TakePlaceInWindow();
}

bool InterstitialGate::IsFirstInterstitial() { return !Prefs().HasKey(kNotFirstKey); }

void InterstitialGate::SetToNotFirstInterstitial() { Prefs().SetInt(kNotFirstKey, 1); }

bool InterstitialGate::IsIntervalOver() {
    const int interval = RemoteConfigToInt(RemoteConfig::IS_INTERVAL);
    const double seconds = DateTime::Now().SecondsSince(Core::User::LastAdTime());
    // A configured 3, or the 0 of a missing row, still means 5 seconds, while 30 stays 30.
    if (seconds < std::max(kShortestIntervalSeconds, interval)) {
        Log("[Tamberlo.AdManager.IsIntervalOver] During cooldown. timeSec: {},  interval: {}", seconds, interval);
        return false;
    }
    Log("[Tamberlo.AdManager.IsIntervalOver] interval is over. timesec: {},  interval: {}", seconds, interval);
    return true;
}

bool InterstitialGate::TakePlaceInWindow() {
    std::vector<std::string> rule = text::Split(RemoteConfigToString(RemoteConfig::IS_N_SECSHOW), ";");
    // Pads a short rule so that front and back exist, and cuts a long one so that back is its
    // second part.
    rule.resize(2);
    const int windowSeconds = CollectionExtensions::IntValue(rule.front());
    const int allowed = CollectionExtensions::IntValue(rule.back());

    // The request that opens a window is not counted. With a rule of 60;2 it passes, two more pass
    // within the 60 seconds as the counter goes to 1 and 2, and the next is refused.
    if (const DateTime now = DateTime::Now(); now.SecondsSince(_prvTime) > windowSeconds) {
        _prvTime = now;
        _adCounter = 0;
        return true;
    }
    if (_adCounter++ < allowed) return true;
    Log("[Tamberlo.AdManager.CheckInterstitial] More than {} impressions were called per {} seconds.", allowed,
        windowSeconds);
    return false;
}

} // namespace Tamberlo::Ads
