/*
 * Splits configuration texts into pieces and mixes arrays and lists in place, with one template
 * behind the three shuffles.
 */
#include "services/util/text/CollectionExtensions.h"

#include "engine/core/Device.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"

using namespace engine;

namespace Tamberlo::CollectionExtensions {
namespace {

template <class T>
void Shuffle(std::span<T> items) {
    constexpr int kPasses = 5;
    constexpr std::int64_t kTicksPerMillisecond = 10'000;

    // The cast keeps only the low 32 bits of the tick count, and calls within the same millisecond
    // start from the same seed.
    Random random(static_cast<std::uint32_t>(Use<Device>().Now().utcMilliseconds * kTicksPerMillisecond));
    const std::size_t half = items.size() / 2;
    for (int pass = 0; pass < kPasses; ++pass) {
        // With 5 items half is 2, so 0 and 1 trade with 2 or 3; below two items nothing runs.
        for (std::size_t i = 0; i < half; ++i) std::swap(items[i], items[half + random.Index(half)]);
    }
}

} // namespace

std::vector<std::string> ToStringList(std::string_view s, char separator) {
    return separator == '\0' || IsNullOrEmpty(s) ? std::vector<std::string>{} : text::Split(s, {&separator, 1});
}

void ShuffleIntArray(std::span<int> array) { Shuffle(array); }
void ShuffleIntList(std::vector<int>& list) { Shuffle(std::span(list)); }
void ShuffleStringList(std::span<std::string> list) { Shuffle(list); }

} // namespace Tamberlo::CollectionExtensions
