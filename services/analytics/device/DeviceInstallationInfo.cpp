/*
 * Remembers when the app was installed, on which days it was used and which channel and campaign
 * brought the user. The first call that needs the state builds an Installation, which loads the
 * record file or, failing that, writes a new one dated now. Later calls work on that one per-run
 * object, and changes are written by its Save.
 */
#include "services/analytics/device/DeviceInstallationInfo.h"

#include <algorithm>

#include <boost/describe/class.hpp>

#include "engine/core/PerRun.h"
#include "services/analytics/RecordFile.h"

using namespace engine;

namespace Tamberlo::Analytics::DeviceInfo {

struct DeviceInstallationInfoData {
    std::string userAcquisitionChannel;
    std::string userCampaign;
    std::string installationDate;
    std::vector<std::string> accessedDates;
};
BOOST_DESCRIBE_STRUCT(DeviceInstallationInfoData, (),
                      (userAcquisitionChannel, userCampaign, installationDate, accessedDates))

namespace {

constexpr RecordFile<DeviceInstallationInfoData> kFile{DeviceInstallationInfo::InfoFileName, "device installation info",
                                                       LogLevel::Error};

// Passed to Load as the check of a stored record. A record whose date does not parse is refused by
// the exception, so the constructor can take the date's value() without testing it.
void RequireDate(const DeviceInstallationInfoData& stored) {
    if (!DateTime::ParseRoundTrip(stored.installationDate))
        throw std::runtime_error("the installation date is no date");
}

struct Installation {
    DateTime date = DateTime::Now();
    std::set<std::string> accessedDates;
    std::string channel;
    std::string campaign;
    DateTime _lastCheckedDate = DateTime::Today();

    // The member defaults stand for a fresh installation, so without a stored record they are
    // saved as they are.
    Installation() {
        const auto stored = kFile.Load(RequireDate);
        if (!stored) {
            Save();
            return;
        }
        date = DateTime::ParseRoundTrip(stored->installationDate).value();
        accessedDates = {stored->accessedDates.begin(), stored->accessedDates.end()};
        channel = stored->userAcquisitionChannel;
        campaign = stored->userCampaign;
    }

    void Save() const {
        // The values follow the field order of DeviceInstallationInfoData. Channel and campaign
        // are both strings, so swapping them would still compile.
        kFile.Save({channel, campaign, date.ToRoundTrip(), {accessedDates.begin(), accessedDates.end()}});
    }
};

Installation& State() { return PerRun<Installation>(); }

} // namespace

std::string DeviceInstallationInfo::FilePath() { return Files().PathOf(InfoFileName); }
// A write through this reference changes the state in memory only; the file follows at the next
// Save.
DateTime& DeviceInstallationInfo::InstallationDate() { return State().date; }
const std::set<std::string>& DeviceInstallationInfo::AccessedDates() { return State().accessedDates; }
std::string& DeviceInstallationInfo::UserAcquisitionChannel() { return State().channel; }
std::string& DeviceInstallationInfo::UserAcquisitionCampaign() { return State().campaign; }

void DeviceInstallationInfo::RecordAccessDate() {
    // insert reports whether the day is new, so further calls on the same day write nothing.
    if (State().accessedDates.insert(DateTime::Now().ToString(DateTime::kDayPattern)).second) State().Save();
}

void DeviceInstallationInfo::SetUserAcquisitionChannel(const std::string& channel, const std::string& campaign) {
    Installation& installation = State();
    // "Unknown" counts as not yet known for the channel, but for the campaign only empty text
    // does. With "Unknown" and "spring" stored, a call with "ads" and "summer" gives "ads" and
    // "spring".
    const bool channelIsOpen = installation.channel.empty() || installation.channel == "Unknown";
    const bool campaignIsOpen = installation.campaign.empty();
    if (channelIsOpen) installation.channel = channel;
    if (campaignIsOpen) installation.campaign = campaign;
    if (channelIsOpen || campaignIsOpen) installation.Save();
}

int DeviceInstallationInfo::GetDaysSinceInstallation() {
    Installation& installation = State();
    const DateTime today = DateTime::Today();
    if (today > installation._lastCheckedDate) {
        installation._lastCheckedDate = today;
        installation.Save();
    }
    return today.DaysSince(installation.date);
}

// The size becomes an int before the subtraction, so an empty set gives -1 and then 0 rather than
// a huge unsigned number. Three recorded days give 2.
int DeviceInstallationInfo::GetActiveDaysCount() { return std::max(static_cast<int>(AccessedDates().size()) - 1, 0); }

} // namespace Tamberlo::Analytics::DeviceInfo
