#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Where the time of the step under way goes, by part, so that a slow step can say what held it: PerRun<StepParts>().
/// A part may hold others; each is told with its own whole time. Main thread only.
class StepParts {
public:
    void Begin() { parts.clear(); }
    void Add(const char* part, double milliseconds);
    /// The parts of the step, or of the frame's drawing, that took at least this long, the longest first: "save 3.1
    /// ms, walkable ground 1.2 ms". The drawing's parts are named "drawing: ...".
    std::string Describe(double leastMilliseconds, bool drawing) const;

private:
    std::vector<std::pair<const char*, double>> parts;
};

/// Adds the time that it lives to a part of the step.
class [[nodiscard]] StepPart {
public:
    explicit StepPart(const char* name) : name(name) {}
    StepPart(const StepPart&) = delete;
    StepPart& operator=(const StepPart&) = delete;
    ~StepPart();

private:
    const char* name;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

} // namespace engine
