#include "services/analytics/tokens/AttributionEvents.h"

#include <boost/describe/class.hpp>

#include "services/util/objects/SettingsAsset.h"

namespace Tamberlo::Core::AnalyticsV2 {

BOOST_DESCRIBE_STRUCT(AttributionEvents, (),
                      (first_open, level_1_start, level_1_end, level_2_start, level_2_end, level_3_start, level_3_end,
                       level_4_end, level_5_end, level_6_end, level_7_end, level_8_end, level_9_end, level_10_end,
                       level_20_end, level_30_end, level_40_end, level_50_end, level_60_end, level_70_end, level_80_end,
                       level_90_end, level_100_end, level_110_end, level_120_end, level_130_end, level_140_end,
                       level_150_end, ad_impression_1, ad_impression_3, ad_impression_5, ad_impression_10,
                       ad_impression_20, ad_impression_30, ad_impression_40, ad_impression_50, ad_impression_60,
                       ad_impression_70, ad_impression_80, ad_impression_90, ad_impression_100, first_visit_shop,
                       first_shop_ad_reward))

AttributionEvents& AttributionEvents::singleton() {
    return SharedSettings<AttributionEvents>("Tamberlo/AttributionEvents");
}

std::map<int, std::string> Util::ImpressionTokenSet() {
    const AttributionEvents& tokens = AttributionEvents::singleton();
    return {{1, tokens.ad_impression_1},    {3, tokens.ad_impression_3},   {5, tokens.ad_impression_5},
            {10, tokens.ad_impression_10},  {20, tokens.ad_impression_20}, {30, tokens.ad_impression_30},
            {40, tokens.ad_impression_40},  {50, tokens.ad_impression_50}, {60, tokens.ad_impression_60},
            {70, tokens.ad_impression_70},  {80, tokens.ad_impression_80}, {90, tokens.ad_impression_90},
            {100, tokens.ad_impression_100}};
}

} // namespace Tamberlo::Core::AnalyticsV2
