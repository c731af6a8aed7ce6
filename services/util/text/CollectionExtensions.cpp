#include "services/util/text/CollectionExtensions.h"

#include "engine/core/Device.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "services/util/text/StringExtensions.h"

using namespace engine;

namespace Tamberlo::CollectionExtensions {
namespace {

template <class T>
void Shuffle(std::span<T> items) {
    constexpr int kPasses = 5;
    constexpr std::int64_t kTicksPerMillisecond = 10'000;

    Random random(static_cast<std::uint32_t>(Use<Device>().Now().utcMilliseconds * kTicksPerMillisecond));
    const std::size_t half = items.size() / 2;
    for (int pass = 0; pass < kPasses; ++pass) {
        for (std::size_t i = 0; i < half; ++i) std::swap(items[i], items[half + random.Index(half)]);
    }
}

} // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

template <>
std::optional<bool> TryParse<bool>(std::string_view text) {
    const std::string word = StringExtensions::ToLower(Trim(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

std::vector<std::string> ToStringList(std::string_view s, char separator) {
    return separator == '\0' || IsNullOrEmpty(s) ? std::vector<std::string>{} : Split(s, separator);
}

void ShuffleIntArray(std::span<int> array) { Shuffle(array); }
void ShuffleIntList(std::vector<int>& list) { Shuffle(std::span(list)); }
void ShuffleStringList(std::span<std::string> list) { Shuffle(list); }

} // namespace Tamberlo::CollectionExtensions
