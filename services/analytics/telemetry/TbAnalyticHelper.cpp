#include "services/analytics/telemetry/TbAnalyticHelper.h"

#include <cmath>

#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/core/PerRun.h"
#include "services/analytics/device/DeviceInfoManager.h"
#include "services/analytics/device/DeviceInstallationInfo.h"
#include "services/analytics/session/SessionTimeTracker.h"
#include "services/analytics/telemetry/Logger.h"
#include "services/app/settings/Configuration.h"
#include "services/app/user/User.h"

using namespace engine;
using namespace Tamberlo::Analytics::Server;

namespace Tamberlo::Core::AnalyticsV2::Handlers {
namespace {

struct AbTest {
    std::string _abStatus = "off";
    std::string _abConfig;
};

} // namespace

void TbAnalyticHelper::Log(AdFormat ad_format, const std::string& placement, const std::string& ad_unit_id,
                           const std::string& network, const std::string& ad_placement, const std::string& waterfall,
                           double revenue) {
    constexpr double kMillion = 1e6;
    auto data = CollectBasicInfo<Model::IaaData>();
    data.ad_format = NameOf(ad_format);
    data.placement = placement;
    data.ad_unit_id = ad_unit_id;
    data.idfa = DeviceInfoManager::GoogleAdId();
    data.network = network;
    data.ad_placement = ad_placement;
    data.waterfall = waterfall;
    data.revenue = static_cast<float>(std::nearbyint(revenue * kMillion) / kMillion);
    if (DeviceInfoManager::IsVaildBuildVersion()) Logger().Log(data);
}

void TbAnalyticHelper::SetAbStatus(const std::string& abTestKey, const std::string& abTestValue) {
    PerRun<AbTest>() = {"on", abTestKey + "_" + abTestValue};
}

Model::BaseData TbAnalyticHelper::BasicInfo() {
    return {
        .date = DateTime::Now().ToString(DateTime::kDayPattern),
        .install_date = DeviceInstallationInfo::InstallationDate().ToString(DateTime::kDayPattern),
        .country = DeviceInfoManager::CountryCode(),
        .cohort = DeviceInstallationInfo::GetDaysSinceInstallation(),
        .cohort_play = DeviceInstallationInfo::GetActiveDaysCount(),
        .os = "android",
        .session_count = SessionTimeTracker::GetSessionCount(),
        .version = DeviceInfoManager::BuildVersion(),
        .playtime_user = Truncate(SessionTimeTracker::GetUserTotalPlayTimeSeconds()),
        .playtime_device = Truncate(SessionTimeTracker::GetTotalPlayTimeSeconds()),
        .lv_current = User::CurStage(),
        .lv_max = User::Stage(),
        .ab_status = PerRun<AbTest>()._abStatus,
        .ab_config = PerRun<AbTest>()._abConfig,
        .bundle_id = Configuration::kBundleId,
        .campaign = DeviceInstallationInfo::UserAcquisitionCampaign(),
        .traffic_source = DeviceInstallationInfo::UserAcquisitionChannel(),
        .device_id = DeviceInfoManager::DeviceId(),
    };
}

} // namespace Tamberlo::Core::AnalyticsV2::Handlers
