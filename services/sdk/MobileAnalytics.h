#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Tamberlo::Sdk {

/// The mobile-analytics service. It is usable once CrashReporting has found its dependencies.
class MobileAnalytics {
public:
    static constexpr const char* kAdImpressionEvent = "ad_impression";

    struct Parameter {
        std::string name;
        std::variant<std::string, std::int64_t, double> value;
    };
    using Parameters = std::vector<Parameter>;

    virtual ~MobileAnalytics() = default;

    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
};

} // namespace Tamberlo::Sdk
