/*
 * Passes game events to an analytics service: ad actions, design values, progression, and currency
 * gained or spent. The enums give those events a fixed vocabulary, and each is registered with
 * Boost.Describe beside its definition, so that generic code can list the enumerators or turn them
 * into text. Named timers measure durations in milliseconds, the unit that an AdEvent can carry.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

namespace Tamberlo::Sdk {

/// The game-analytics service: engine::Use<Sdk::GameStats>().
class GameStats {
public:
    enum class AdAction { Clicked, Show, FailedShow, RewardReceived, Loaded };
    // The list repeats the enumerators by hand: one added above but not here still compiles, yet
    // Boost.Describe doesn't see it.
    BOOST_DESCRIBE_NESTED_ENUM(AdAction, Clicked, Show, FailedShow, RewardReceived, Loaded)
    enum class AdType { RewardedVideo, Interstitial, Banner };
    BOOST_DESCRIBE_NESTED_ENUM(AdType, RewardedVideo, Interstitial, Banner)
    enum class AdError { Unknown, Offline, NoFill, InternalError, InvalidRequest, UnableToPrecache };
    BOOST_DESCRIBE_NESTED_ENUM(AdError, Unknown, Offline, NoFill, InternalError, InvalidRequest, UnableToPrecache)
    enum class Progression { Start, Complete, Fail };
    BOOST_DESCRIBE_NESTED_ENUM(Progression, Start, Complete, Fail)
    enum class Flow { Source, Sink };
    BOOST_DESCRIBE_NESTED_ENUM(Flow, Source, Sink)

    struct AdEvent {
        // Neither this nor the type below has a default, so a plain AdEvent variable leaves both
        // indeterminate; set them on creation.
        AdAction action;
        AdType type;
        std::string platform;
        std::string placement;
        std::optional<AdError> error;
        std::optional<std::int64_t> durationMs;
    };

    virtual ~GameStats() = default;

    virtual void UseAppVersionAsBuild() = 0;
    virtual void SetBuild(const std::string& version) = 0;
    virtual void Initialize() = 0;
    virtual void SubscribeToMediationImpressions() = 0;
    virtual void SetCustomDimension01(const std::string& value) = 0;

    virtual void SendAd(const AdEvent& event) = 0;
    // An empty value is not the same as 0: it means that the event has no number.
    virtual void SendDesign(const std::string& id, std::optional<float> value) = 0;
    virtual void SendProgression(Progression status, const std::vector<std::string>& parts,
                                 std::optional<int> score) = 0;
    virtual void SendResource(Flow flow, const std::string& currency, int amount, const std::string& itemType,
                              const std::string& itemId) = 0;

    virtual void StartTimer(const std::string& name) = 0;
    virtual void PauseTimer(const std::string& name) = 0;
    virtual void ResumeTimer(const std::string& name) = 0;
    /// The milliseconds it ran; 0 for a timer that was not started.
    virtual std::int64_t StopTimer(const std::string& name) = 0;
};

} // namespace Tamberlo::Sdk
