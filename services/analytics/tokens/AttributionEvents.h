#pragma once

#include <map>
#include <string>

namespace Tamberlo::Core::AnalyticsV2 {

/// Attribution tokens by milestone: the asset "Tamberlo/AttributionEvents". All are empty without it.
struct AttributionEvents {
    std::string first_open;
    std::string level_1_start, level_1_end, level_2_start, level_2_end, level_3_start, level_3_end;
    std::string level_4_end, level_5_end, level_6_end, level_7_end, level_8_end, level_9_end, level_10_end;
    std::string level_20_end, level_30_end, level_40_end, level_50_end, level_60_end, level_70_end, level_80_end,
        level_90_end, level_100_end, level_110_end, level_120_end, level_130_end, level_140_end, level_150_end;
    std::string ad_impression_1, ad_impression_3, ad_impression_5, ad_impression_10, ad_impression_20, ad_impression_30,
        ad_impression_40, ad_impression_50, ad_impression_60, ad_impression_70, ad_impression_80, ad_impression_90,
        ad_impression_100;
    std::string first_visit_shop;
    std::string first_shop_ad_reward;

    static AttributionEvents& singleton();
};

namespace Util {

/// The token of each count of ad impressions that has one.
std::map<int, std::string> ImpressionTokenSet();

} // namespace Util
} // namespace Tamberlo::Core::AnalyticsV2
