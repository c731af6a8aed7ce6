#include "services/analytics/tokens/AttributionEventSettings.h"

#include <boost/describe/class.hpp>

#include "services/util/objects/SettingsAsset.h"

namespace Tamberlo::Core::AnalyticsV2 {

BOOST_DESCRIBE_STRUCT(AttributionEventSettings::FirstOpenEventInfo, (), (FirstOpenStyleEnum, EventToken))
BOOST_DESCRIBE_STRUCT(AttributionEventSettings::SpecificValueEventInfo, (),
                      (ValueStyleEnum, ActionStyleEnum, Value, EventToken))
BOOST_DESCRIBE_STRUCT(AttributionEventSettings, (), (_firstOpenEventInfos, _specificValueEventInfos))

namespace {

template <class Row, class Predicate>
std::optional<std::string> LastToken(const std::vector<Row>& rows, Predicate matches) {
    const auto row = std::find_if(rows.rbegin(), rows.rend(), matches);
    return row == rows.rend() ? std::nullopt : std::optional(row->EventToken);
}

} // namespace

AttributionEventSettings& AttributionEventSettings::Instance() {
    return SharedSettings<AttributionEventSettings>("Tamberlo/AttributionEventSettings");
}

std::optional<std::string> AttributionEventSettings::TryGetFirstOpenEventToken(EFirstOpenStyle style) const {
    if (style == EFirstOpenStyle::Unknown) return std::nullopt;
    return LastToken(_firstOpenEventInfos, [=](const auto& row) { return row.FirstOpenStyleEnum == style; });
}

std::optional<std::string> AttributionEventSettings::TryGetSpecificEventToken(ESpecificValueStyle valueStyle,
                                                                              ESpecificActionStyle actionStyle,
                                                                              int value) const {
    if (valueStyle == ESpecificValueStyle::Unknown || actionStyle == ESpecificActionStyle::Unknown) return std::nullopt;
    return LastToken(_specificValueEventInfos, [=](const auto& row) {
        return row.ValueStyleEnum == valueStyle && row.ActionStyleEnum == actionStyle && row.Value == value;
    });
}

} // namespace Tamberlo::Core::AnalyticsV2
