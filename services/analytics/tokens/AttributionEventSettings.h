#pragma once

#include <optional>
#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

namespace Tamberlo::Core::AnalyticsV2 {

enum class EFirstOpenStyle { Unknown, App, Shop, Shop_RewardedVideo };
enum class ESpecificActionStyle { Unknown, Start, End, Allways };
enum class ESpecificValueStyle {
    Unknown = 0,
    Level = 10,
    AdImpression_All = 20,
    AdImpression_Interstitial = 21,
    AdImpression_RewardedVideo = 22,
    AdImpression_Banner = 23,
};
BOOST_DESCRIBE_ENUM(ESpecificValueStyle, Unknown, Level, AdImpression_All, AdImpression_Interstitial,
                    AdImpression_RewardedVideo, AdImpression_Banner)

/// Which milestones the attribution service hears of, and under which token: the asset
/// "Tamberlo/AttributionEventSettings". A later row hides an earlier one, and rows of style Unknown never match.
struct AttributionEventSettings {
    struct FirstOpenEventInfo {
        EFirstOpenStyle FirstOpenStyleEnum = EFirstOpenStyle::Unknown;
        std::string EventToken;
    };

    struct SpecificValueEventInfo {
        ESpecificValueStyle ValueStyleEnum = ESpecificValueStyle::Unknown;
        ESpecificActionStyle ActionStyleEnum = ESpecificActionStyle::Unknown;
        int Value = 0;
        std::string EventToken;
    };

    std::vector<FirstOpenEventInfo> _firstOpenEventInfos;
    std::vector<SpecificValueEventInfo> _specificValueEventInfos;

    /// Without the asset, the lists are empty.
    static AttributionEventSettings& Instance();

    std::optional<std::string> TryGetFirstOpenEventToken(EFirstOpenStyle style) const;
    std::optional<std::string> TryGetSpecificEventToken(ESpecificValueStyle valueStyle,
                                                        ESpecificActionStyle actionStyle, int value) const;
};

} // namespace Tamberlo::Core::AnalyticsV2
