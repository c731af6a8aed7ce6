#pragma once

#include <functional>
#include <string>

namespace Tamberlo::Sdk {

/// The header bidder whose answer goes with a load of the mediation service.
class HeaderBidding {
public:
    struct Request {
        bool isVideo = false;
        int width = 0;
        int height = 0;
        std::string slotId;
    };

    /// The bid, or the error when there is none.
    struct Answer {
        bool failed = false;
        std::string text;
    };

    virtual ~HeaderBidding() = default;

    virtual void Initialize(const std::string& appId) = 0;
    virtual void UseMediationAsAdNetwork() = 0;
    virtual void EnableLogging(bool on) = 0;
    virtual void EnableTesting(bool on) = 0;
    virtual void RequestBid(const Request& request, std::function<void(const Answer&)> done) = 0;
};

/// The header bidder that only needs to know which app it bids in.
class SecondHeaderBidding {
public:
    virtual ~SecondHeaderBidding() = default;

    virtual void SetApplicationInfo(const std::string& storeUrl) = 0;
};

} // namespace Tamberlo::Sdk
