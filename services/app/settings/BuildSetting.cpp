/*
 * Loads the build's settings asset once, completes it with the runtime's options and the user's
 * settings, and answers queries from it. Readers go through singleton(), so the first of them pays
 * for the loading. Advertising ids exist in pairs, and the platform picks one at each call.
 */
#include "services/app/settings/BuildSetting.h"

#include <boost/describe/class.hpp>

#include "engine/core/Device.h"
#include "engine/core/Runtime.h"
#include "services/app/settings/Configuration.h"
#include "services/util/objects/SettingsAsset.h"

using namespace engine;

namespace Tamberlo::BuildTools {

// Boost.Describe sees only the members listed here. _attribution_secret is left out because
// singleton() fills it from Configuration.
BOOST_DESCRIBE_STRUCT(BuildSetting, (),
                      (_dev, _code, _attribution, _apple_store_id, _chat, _developerId, _rewardedVideo_aos,
                       _interstitial_aos, _banner_aos, _rewardedVideo_ios, _interstitial_ios, _banner_ios, _mrec_aos,
                       _mrec_ios, _appopen_ads_aos, _appopen_ads_ios, _partnerLogo, _isOnDebugLogAtReleaseMode,
                       _isDeployAll))

namespace {

// Any system other than Android gets the second value.
std::string ForPlatform(const std::string& android, const std::string& other) {
    return Use<Device>().System() == OperatingSystem::Android ? android : other;
}

} // namespace

BuildSetting& BuildSetting::singleton() {
    // Once the object exists it is returned untouched, so the additions below are made only at the
    // first load.
    if (BuildSetting* loaded = Find<BuildSetting>()) return *loaded;

    auto& setting = SharedSettings<BuildSetting>("Tamberlo/BuildSetting");
    // Either source can turn developer mode on and neither can turn it off: false in the asset and
    // true in the options gives true.
    setting._dev |= Runtime::Current().Options().developerBuild;
    setting._attribution_secret = Configuration::AttributionSecret();
    return setting;
}

bool BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE() {
    const BuildSetting* loaded = Find<BuildSetting>();
    return loaded && loaded->_isOnDebugLogAtReleaseMode;
}

std::string BuildSetting::CHAT() {
    // A channel named in the asset wins over both defaults.
    if (!singleton()._chat.empty()) return singleton()._chat;
    return IS_DeployAll() ? "qa-errors" : "dev-errors";
}

std::string BuildSetting::INTERSTITIAL_AD_ID() {
    return ForPlatform(singleton()._interstitial_aos, singleton()._interstitial_ios);
}
std::string BuildSetting::BANNER_AD_ID() { return ForPlatform(singleton()._banner_aos, singleton()._banner_ios); }
std::string BuildSetting::REWARDED_AD_ID() {
    return ForPlatform(singleton()._rewardedVideo_aos, singleton()._rewardedVideo_ios);
}
std::string BuildSetting::MREC_AD_ID() { return ForPlatform(singleton()._mrec_aos, singleton()._mrec_ios); }
std::string BuildSetting::APPOPEN_AD_ID() {
    return ForPlatform(singleton()._appopen_ads_aos, singleton()._appopen_ads_ios);
}
std::string BuildSetting::MOBILEANALYTICS_URL() { return Configuration::RealtimeDatabaseUrl("statics"); }

} // namespace Tamberlo::BuildTools
