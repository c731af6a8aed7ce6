#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Taking texts apart, as tables, settings and version numbers need it.
namespace engine::text {

/// Empty pieces are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
bool EqualIgnoringCase(std::string_view a, std::string_view b);
/// Whether an address is https and names more than the scheme; the scheme in any letter case.
bool IsHttps(std::string_view address);

/// The whole text as a number: white space around it, a sign and digits; for a floating type also a fraction after
/// a point, and an exponent.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    if (text.find_first_not_of("0123456789+-.eE") != std::string_view::npos) return std::nullopt;
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// "true" or "false" in any letter case.
template <>
std::optional<bool> Parse<bool>(std::string_view text);

} // namespace engine::text
