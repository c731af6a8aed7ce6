/*
 * Turns an ad report into a line for the analytics log. Describe chooses the wording by what the
 * report carries, looking for an error first, then for revenue, and falling back to the bare
 * subject. Log appends the handler's extra text and picks the DebugLogger function by
 * logsInEveryBuild.
 */
#include "services/analytics/ads/AdReportHandler.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "services/analytics/bus/DebugLogger.h"

using namespace engine;

namespace Tamberlo::Core::AnalyticsV2::Handlers {

std::string AdReport::Describe() const {
    if (error) {
        return fmt::format("placement: {},  {}:{}:{}", subject, error->ErrorCode, NameOf(error->ErrorFromType),
                           error->ErrorStr);
    }
    if (revenue) {
        return fmt::format("adUnitId: {},  revenue: {},  networkName: {},  adUnitId: {},  placement: {}", subject,
                           revenue->Revenue, revenue->NetworkName, revenue->AdUnitId, revenue->Placement);
    }
    return (step == AdStep::Click ? "adUnitId: " : "placement: ") + subject;
}

void AdReportHandler::Log(const AdReport& report, std::string_view more) const {
    const auto write = logsInEveryBuild ? DebugLogger::LogAlways : DebugLogger::Log;
    // The extra text is appended with no separator, so a caller brings its own, as in ",  isFirst:
    // True". typeid sees the object's dynamic type, which is why subclasses log under their own
    // names.
    write(ShortTypeName(typeid(*this)), NameOf(report.step), report.Describe().append(more));
}

} // namespace Tamberlo::Core::AnalyticsV2::Handlers
