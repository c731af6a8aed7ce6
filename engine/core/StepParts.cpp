/*
 * Sums the time that each named part of a step took and puts it into words. A StepPart reports its
 * lifetime when destroyed, and Describe filters and sorts the sums.
 */
#include "engine/core/StepParts.h"

#include <algorithm>
#include <cstring>

#include <fmt/core.h>

#include "engine/core/PerRun.h"

namespace engine {

void StepParts::Add(const char* part, double milliseconds) {
    // Compared by text, since equal literals may have different addresses. The entry keeps the
    // pointer, not a copy, so a name must outlive the step, as a literal does.
    const auto known =
        std::ranges::find_if(parts, [part](const auto& entry) { return std::strcmp(entry.first, part) == 0; });
    if (known == parts.end()) {
        parts.emplace_back(part, milliseconds);
    } else {
        known->second += milliseconds;
    }
}

std::string StepParts::Describe(double leastMilliseconds, bool drawing) const {
    std::vector<std::pair<const char*, double>> told;
    std::ranges::copy_if(parts, std::back_inserter(told), [&](const auto& entry) {
        return entry.second >= leastMilliseconds && std::string_view(entry.first).starts_with("drawing: ") == drawing;
    });
    // Stable, so that parts with equal times stay in the order in which they were first added.
    std::ranges::stable_sort(told, std::ranges::greater{}, &std::pair<const char*, double>::second);
    std::string text;
    for (const auto& [part, milliseconds] : told) {
        text += fmt::format("{}{} {:.1f} ms", text.empty() ? "" : ", ", part, milliseconds);
    }
    return text.empty() ? "no part of note" : text;
}

StepPart::~StepPart() {
    // Only a run that steps keeps count.
    StepParts* parts = RunStore::Exists() ? Find<StepParts>() : nullptr;
    if (!parts) return;
    parts->Add(name, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

} // namespace engine
