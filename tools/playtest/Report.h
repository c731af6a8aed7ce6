#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace playtest {

/// Durations to three significant figures, in memory that does not grow with the length of the run: to the microsecond,
/// a long run under load would keep a count for nearly every frame.
class Timings {
public:
    void Add(double milliseconds);
    /// In milliseconds; `fraction` is 0.5 for the median.
    double Percentile(double fraction) const;

private:
    std::map<double, std::int64_t> byDuration;
    std::int64_t count = 0;
};

/// The last line of a playtest's output.
struct Report {
    bool reached = false;
    int stage = 0;
    int starLevel = 0;
    int padsPaid = 0;
    double gameSeconds = 0;
    double wallSeconds = 0;
    double longestWaitSeconds = 0;
    int errors = 0;
    int stuck = 0;
    int visitorsPeak = 0;
    std::uint64_t stateHash = 0;
    Timings steps;
    /// From the start of the run.
    double firstFrameMilliseconds = 0;
    /// The frames that build a stage, with their drawing.
    Timings loads;
    /// Step and drawing together, while a park is being played; empty without --render.
    Timings frames;
    /// The slowest of them, and when and on what it came, with its step and its drawing apart.
    double frameMillisecondsMax = 0;
    std::string frameMaxAt;
    /// The slowest step in a park, drawn or not, and when it came, with its parts.
    double stepMillisecondsMax = 0;
    std::string stepMaxAt;
    int drawCallsMax = 0;
    /// When and on what the most draw calls were made: see DescribeScreen.
    std::string drawCallsMaxAt;
    int trianglesMax = 0;
    /// The drawing of some frames in play, with shadows and smooth edges and then once more without: the floor.
    Timings looks;
    Timings floors;
    /// The most that the graphics device held at the end of a frame, in bytes.
    std::size_t deviceBytesMax = 0;

    std::string ToJson() const;
};

/// A digest of the current run: every node's name, state and pose, and the state of the dice.
std::uint64_t HashOfRun();

} // namespace playtest
