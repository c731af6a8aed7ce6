#pragma once

#include <functional>
#include <memory>
#include <string>

#include <boost/describe/enum.hpp>

namespace Tamberlo::Sdk {

enum class ReviewError { NoError, ErrorRequestingFlow, ErrorLaunchingFlow, StoreNotFound };
BOOST_DESCRIBE_ENUM(ReviewError, NoError, ErrorRequestingFlow, ErrorLaunchingFlow, StoreNotFound)

/// One attempt at the rating dialog: request a ticket, then launch with it.
class ReviewManager {
public:
    virtual ~ReviewManager() = default;

    virtual void RequestReviewFlow(std::function<void(ReviewError, const std::string& ticket)> done) = 0;
    virtual void LaunchReviewFlow(const std::string& ticket, std::function<void(ReviewError)> done) = 0;
};

/// The store's in-app review service.
class Review {
public:
    virtual ~Review() = default;

    virtual std::shared_ptr<ReviewManager> CreateManager() = 0;
};

} // namespace Tamberlo::Sdk
