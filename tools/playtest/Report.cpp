/*
 * Turns measurements into the figures of a report, and the live scene into a hash by which two
 * runs can be compared. Timings keeps a count for each rounded duration in a sorted map, from
 * which percentiles are read without storing samples. ToJson joins these with the plain totals and
 * maxima. HashOfRun reads the current scenes and dice, so it must be called while the run still
 * exists.
 */
#include "tools/playtest/Report.h"

#include <cmath>
#include <span>

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace playtest {
namespace {

/// FNV-1a.
struct Digest {
    std::uint64_t value = 0xCBF29CE484222325;

    // Takes the items as raw bytes in order, so the type must have no padding, and numbers depend
    // on the machine's byte order.
    template <class T, std::size_t Extent>
    void Add(std::span<T, Extent> items) {
        for (const std::byte byte : std::as_bytes(items))
            value = (value ^ std::to_integer<std::uint64_t>(byte)) * 0x100000001B3;
    }
};

double Rounded(double value) { return std::round(value * 1000) / 1000; }

// Linux gives the peak in kilobytes, hence the single division.
long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace

void Timings::Add(double milliseconds) {
    constexpr double kFigures = 3;
    double step = 0;
    // The step is the place of the third figure: 4.5678 has floor(log10) = 0, so the step is 10^-2
    // and the key 4.57. Zero has no logarithm and is filed under 0.
    if (milliseconds > 0) step = std::pow(10.0, std::floor(std::log10(milliseconds)) + 1 - kFigures);
    ++byDuration[step > 0 ? std::round(milliseconds / step) * step : 0];
    ++count;
}

double Timings::Percentile(double fraction) const {
    std::int64_t passed = 0;
    for (const auto& [milliseconds, times] : byDuration) {
        passed += times;
        if (static_cast<double>(passed) >= fraction * static_cast<double>(count)) return Rounded(milliseconds);
    }
    return 0;
}

std::string Report::ToJson() const {
    nlohmann::ordered_json json{
        {"reached", reached},
        {"stage", stage},
        {"star_level", starLevel},
        {"pads_paid", padsPaid},
        {"game_seconds", Rounded(gameSeconds)},
        {"wall_seconds", Rounded(wallSeconds)},
        {"longest_wait_seconds", Rounded(longestWaitSeconds)},
        {"errors", errors},
        {"stuck", stuck},
        {"visitors_peak", visitorsPeak},
        {"state_hash", fmt::format("{:016x}", stateHash)},
        {"step_ms_p50", steps.Percentile(0.5)},
        {"step_ms_p99", steps.Percentile(0.99)},
        {"step_ms_max_in_play", Rounded(stepMillisecondsMax)},
        {"step_ms_max_in_play_at", stepMaxAt},
        {"first_frame_ms", Rounded(firstFrameMilliseconds)},
        {"load_ms_max", loads.Percentile(1)},
        {"peak_rss_mb", PeakMegabytes()},
    };
    // Draw calls are counted only in runs that render, so without them these keys are left out.
    if (drawCallsMax > 0) {
        json["frame_ms_p50"] = frames.Percentile(0.5);
        json["frame_ms_p99"] = frames.Percentile(0.99);
        json["frame_ms_max"] = frames.Percentile(1);
        json["frame_ms_max_at"] = frameMaxAt;
        json["draw_calls_max"] = drawCallsMax;
        json["draw_calls_max_at"] = drawCallsMaxAt;
        json["triangles_max"] = trianglesMax;
        json["draw_ms_p50"] = looks.Percentile(0.5);
        json["draw_ms_p99"] = looks.Percentile(0.99);
        json["floor_ms_p50"] = floors.Percentile(0.5);
        json["floor_ms_p99"] = floors.Percentile(0.99);
        const double floor = floors.Percentile(0.5);
        json["look_ratio"] = floor > 0 ? Rounded(looks.Percentile(0.5) / floor) : 0;
        json["device_mb_max"] = static_cast<long>(deviceBytesMax >> 20);
    }
    return json.dump();
}

std::uint64_t HashOfRun() {
    Digest digest;
    for (const Node* root : {&CurrentScene().PersistentRoot(), &CurrentScene().Root()}) {
        for (const Ref<Node>& node : root->Descendants()) {
            digest.Add(std::span(node->name));
            // An inactive node adds its name alone: its pose does not matter, but switching it on
            // or off changes the digest.
            if (node->IsActive()) digest.Add(std::span(&node->WorldMatrix(), 1));
        }
    }
    // A copy of the dice is rolled, so that hashing does not advance the run's own.
    const std::uint64_t nextRoll = Random(Dice()).Next();
    digest.Add(std::span(&nextRoll, 1));
    return digest.value;
}

} // namespace playtest
