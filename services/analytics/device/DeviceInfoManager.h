#pragma once

#include <functional>
#include <string>

namespace Tamberlo::Analytics::DeviceInfo {

/// Facts about the device, kept in "device_info.json". All are empty before Initialize.
struct DeviceInfoManager {
    static constexpr const char* InfoFileName = "device_info.json";
    static std::string FilePath();

    /// The callback runs once the country is settled: at once when it is stored, else after the lookup, whatever it
    /// found.
    static void Initialize(std::function<void()> onInitialized);
    static void SetGoogleAdId(const std::string& googleAdId);

    /// Two letters, or "Unknown".
    static const std::string& CountryCode();
    /// Random, and made for this installation.
    static const std::string& DeviceId();
    static const std::string& OperatingSystem();
    /// The advertising identifier.
    static const std::string& GoogleAdId();
    static const std::string& BuildVersion();

    /// Whether this is a release build with a version of the form N.0.0.
    static bool IsVaildBuildVersion();
};

} // namespace Tamberlo::Analytics::DeviceInfo

namespace Tamberlo {
using Analytics::DeviceInfo::DeviceInfoManager;
}
