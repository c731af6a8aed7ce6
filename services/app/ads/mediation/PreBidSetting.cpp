/*
 * Registers the settings' fields with Boost.Describe, fetches the shared instance, and picks the
 * ids by operating system.
 */
#include "services/app/ads/mediation/PreBidSetting.h"

#include <boost/describe/class.hpp>

#include "engine/core/Device.h"
#include "engine/core/PerRun.h"
#include "services/util/objects/SettingsAsset.h"

using namespace engine;

namespace Tamberlo::Ads {

// A field missing from these lists is invisible to code that reads the description, so new fields
// must be added here too.
BOOST_DESCRIBE_STRUCT(PreBidSetting::SlotIds, (), (Banner, Interstitial, RewardedVideo))
BOOST_DESCRIBE_STRUCT(PreBidSetting::PlatformInfo, (), (Id, SlotIds))
BOOST_DESCRIBE_STRUCT(PreBidSetting, (), (_aosPlatformInfo, _iosPlatformInfo))

PreBidSetting& PreBidSetting::Instance() { return SharedSettings<PreBidSetting>("Tamberlo/PreBidSetting"); }

// Any system other than Android gets the iOS ids.
const PreBidSetting::PlatformInfo& PreBidSetting::CurPlatform() const {
    return Use<Device>().System() == OperatingSystem::Android ? _aosPlatformInfo : _iosPlatformInfo;
}

} // namespace Tamberlo::Ads
