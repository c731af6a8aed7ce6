#pragma once

#include <string>

namespace VELMODEV {

/// The game's own analytics events.
struct FunnelEvent {
    static int& rvCount();

    /// Sent at every launch.
    static void FirstOpen();
    /// Ends the funnel step begun last, in whichever stage or launch that was, and begins this one.
    static void EventLogAdd(const std::string& EventStepName);
    /// A custom event named `catergory` with the one parameter `eventName` = `data`.
    static void SendCustomFunnelEvent(const std::string& catergory, const std::string& eventName,
                                      const std::string& data);
};

} // namespace VELMODEV
