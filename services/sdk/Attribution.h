#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Tamberlo::Sdk {

/// The service that tells which campaign brought the user, and is told what the user went on to do.
class Attribution {
public:
    /// Either text may be empty.
    struct Origin {
        std::string network;
        std::string campaign;
    };

    struct Config {
        std::string appToken;
        std::string environment;
        std::string logLevel;
        bool startManually = false;
        bool sendInBackground = false;
        /// The secret's id and its four numbers.
        std::optional<std::array<std::int64_t, 5>> appSecret;
        std::function<void(const Origin&)> onAttributionChanged;
    };

    struct AdRevenue {
        std::string source;
        double revenue = 0;
        std::string currency;
        std::string network;
        std::string placement;
    };

    virtual ~Attribution() = default;

    virtual void Start(Config config) = 0;
    virtual void GetAdvertisingId(std::function<void(const std::string&)> done) = 0;
    virtual void TrackEvent(const std::string& token) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

} // namespace Tamberlo::Sdk
