#pragma once

#include <set>
#include <string>

#include "services/util/text/DateTime.h"

namespace Tamberlo::Analytics::DeviceInfo {

/// When the app was installed, the days it was opened on, and what brought the user. Loaded on first use.
struct DeviceInstallationInfo {
    static constexpr const char* InfoFileName = "device_installation_info.json";
    static std::string FilePath();

    static DateTime& InstallationDate();
    static const std::set<std::string>& AccessedDates();
    static std::string& UserAcquisitionChannel();
    static std::string& UserAcquisitionCampaign();

    static void RecordAccessDate();
    /// Each of the two is kept once it is known.
    static void SetUserAcquisitionChannel(const std::string& channel, const std::string& campaign);
    /// 0 on the day of installation.
    static int GetDaysSinceInstallation();
    /// The days recorded after the first; 0 also while none has been.
    static int GetActiveDaysCount();
};

} // namespace Tamberlo::Analytics::DeviceInfo

namespace Tamberlo {
using Analytics::DeviceInfo::DeviceInstallationInfo;
}
