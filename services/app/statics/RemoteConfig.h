#pragma once

#include <cstdint>
#include <string>

#include "services/app/statics/Data.h"

namespace Tamberlo::Statics {

/// A tunable rule. The shipped value can be overridden from afar during the boot.
struct RemoteConfig : Data {
    /// 0 switches interstitials off.
    static constexpr const char* IS_ON = "IS_ON";
    /// "seconds;count": a window of that length lets through the interstitial that opens it and that many more.
    static constexpr const char* IS_N_SECSHOW = "IS_N_SECSHOW";
    /// The lowest User::Stage with interstitials.
    static constexpr const char* IS_START_LV = "IS_START_LV";
    /// Seconds from any full-screen ad to the next interstitial.
    static constexpr const char* IS_INTERVAL = "IS_INTERVAL";
    /// 1 allows an ad on returning to the app, after an absence of PD_INTERVAL seconds.
    static constexpr const char* PD_ON = "PD_ON";
    static constexpr const char* PD_INTERVAL = "PD_INTERVAL";
    /// The oldest version that is not asked to update: at boot, and after an ad. "0" asks nobody.
    static constexpr const char* AO_MV = "AO_MV";
    static constexpr const char* ADS_NR = "ADS_NR";
    /// The app's store page, on Android and on the other platform.
    static constexpr const char* USPATH_A = "USPATH_A";
    static constexpr const char* USPATH_I = "USPATH_I";

    std::string value;
};
BOOST_DESCRIBE_STRUCT(RemoteConfig, (Data), (value))

} // namespace Tamberlo::Statics

// The value of a RemoteConfig row; empty or 0 when it is missing or of another kind.
namespace Tamberlo::Kestrelin::Util::StringExtension {

std::string RemoteConfigToString(const std::string& key);
int RemoteConfigToInt(const std::string& key);
std::int64_t RemoteConfigToLong(const std::string& key);
float RemoteConfigToFloat(const std::string& key);
double RemoteConfigToDouble(const std::string& key);

} // namespace Tamberlo::Kestrelin::Util::StringExtension

namespace Tamberlo {
using Kestrelin::Util::StringExtension::RemoteConfigToFloat;
using Kestrelin::Util::StringExtension::RemoteConfigToInt;
using Kestrelin::Util::StringExtension::RemoteConfigToString;
using Statics::RemoteConfig;
} // namespace Tamberlo
