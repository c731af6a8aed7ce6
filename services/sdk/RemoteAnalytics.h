#pragma once

#include <functional>
#include <optional>
#include <string>

#include <boost/describe/enum.hpp>
#include <tsl/ordered_map.h>

namespace Tamberlo::Sdk {

/// The second analytics service, which also serves remote configuration values.
class RemoteAnalytics {
public:
    /// The template of the object that holds the service's settings; the service registers it.
    static constexpr const char* kSettingsTemplate = "RemoteAnalytics";

    enum class AdType { Interstitial, Reward };
    BOOST_DESCRIBE_NESTED_ENUM(AdType, Interstitial, Reward)
    enum class Progression { Start, Complete, Fail };
    BOOST_DESCRIBE_NESTED_ENUM(Progression, Start, Complete, Fail)

    using Parameters = tsl::ordered_map<std::string, std::string>;

    virtual ~RemoteAnalytics() = default;

    virtual void Start() = 0;
    virtual bool IsStarted() const = 0;

    virtual void SendCustom(const std::string& name, const Parameters& parameters) = 0;
    virtual void TrackAd(AdType type, const std::string& placement) = 0;
    virtual void SendProgression(Progression status, const std::string& world, const std::string& stage,
                                 std::optional<int> score) = 0;

    virtual void RefreshRemoteValues(std::function<void()> updated) = 0;
    /// Empty when there is none.
    virtual std::string RemoteValue(const std::string& key) const = 0;
};

} // namespace Tamberlo::Sdk
