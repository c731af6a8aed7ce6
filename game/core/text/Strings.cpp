/*
 * Cuts texts into pieces and turns them into numbers. Replace is built on Split, and both number
 * readers go through Parse, which trims first and returns nothing unless the whole rest of the
 * text is one number.
 */
#include "game/core/text/Strings.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace VELMODEV::text {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
    // and fails; without that check it would read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end check refuses "12a"; std::isfinite refuses "inf" and "nan", which std::from_chars
    // accepts for a float.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

} // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // The separator must not be empty, or the loop would never move forward. "a,,b" gives "a", ""
    // and "b".
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return fmt::format("{}", fmt::join(Split(text, from), to));
}

std::optional<int> ParseWhole(std::string_view text) { return Parse<int>(text); }

std::optional<float> ParseDecimal(std::string_view text) { return Parse<float>(text); }

} // namespace VELMODEV::text
