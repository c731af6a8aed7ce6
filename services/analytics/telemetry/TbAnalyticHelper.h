#pragma once

#include <string>

#include <boost/describe/enum.hpp>

#include "services/analytics/telemetry/IaaData.h"

namespace Tamberlo::Core::AnalyticsV2::Handlers {

/// Builds the records of the data-collection endpoint. The session tracker must be running.
class TbAnalyticHelper {
public:
    enum class AdFormat { reward, interstitial };
    BOOST_DESCRIBE_NESTED_ENUM(AdFormat, reward, interstitial)

    /// Posts the record only from a release version.
    static void Log(AdFormat ad_format, const std::string& placement, const std::string& ad_unit_id,
                    const std::string& network, const std::string& ad_placement, const std::string& waterfall,
                    double revenue);
    /// Marks later records as belonging to that arm of an A/B test.
    static void SetAbStatus(const std::string& abTestKey, const std::string& abTestValue);

    /// A record with its common fields filled in.
    template <class T>
    static T CollectBasicInfo() {
        return T{BasicInfo()};
    }

private:
    static Analytics::Server::Model::BaseData BasicInfo();
};

} // namespace Tamberlo::Core::AnalyticsV2::Handlers
