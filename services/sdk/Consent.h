#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

namespace Tamberlo::Sdk {

/// The consent-management service.
class Consent {
public:
    enum class Status { Unknown, NotRequired, Required, Obtained };
    BOOST_DESCRIBE_NESTED_ENUM(Status, Unknown, NotRequired, Required, Obtained)

    /// An error's message, or nothing when all went well.
    using Error = std::optional<std::string>;
    using Done = std::function<void(const Error&)>;

    struct RequestParameters {
        bool debugAsEuropeanEconomicArea = false;
        std::vector<std::string> testDeviceIds;
        bool underAgeOfConsent = false;
    };

    virtual ~Consent() = default;

    virtual Status GetStatus() const = 0;
    /// Forgets the user's answer.
    virtual void Reset() = 0;
    virtual void Update(const RequestParameters& parameters, Done done) = 0;
    virtual void LoadForm(Done done) = 0;
    /// Shows the loaded form, which stays until the user answers.
    virtual void ShowForm(Done dismissed) = 0;
};

} // namespace Tamberlo::Sdk
