/*
 * Offers a callback-based check of whether the service's dependencies are available, and a log
 * that takes one line of text at a time.
 */
#pragma once

#include <functional>
#include <string>

#include <boost/describe/enum.hpp>

namespace Tamberlo::Sdk {

/// The crash-reporting half of the mobile-analytics service.
class CrashReporting {
public:
    enum class Dependencies { Available, Unavailable };
    BOOST_DESCRIBE_NESTED_ENUM(Dependencies, Available, Unavailable)

    virtual ~CrashReporting() = default;

    virtual void CheckDependencies(std::function<void(Dependencies)> done) = 0;
    virtual void Log(const std::string& line) = 0;
};

} // namespace Tamberlo::Sdk
