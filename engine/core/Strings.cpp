/*
 * Cuts, compares and rewrites texts byte by byte. Replace is built on Split, and both return
 * copies, while Trim returns a view that is valid only as long as its input.
 */
#include "engine/core/Strings.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace engine::text {

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // Each round drops a piece and its separator from the front: "a,,b" by "," gives "a" and "",
    // and the rest, "b", is added after the loop.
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
    // Inserted text is not searched again, so `to` may contain `from`.
    return fmt::format("{}", fmt::join(Split(text, from), to));
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    // Unsigned, because std::tolower is undefined for negative values other than EOF, which bytes
    // above 0x7F become where char is signed.
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool IsHttps(std::string_view address) {
    constexpr std::string_view kScheme = "https://";
    return address.size() > kScheme.size() && EqualIgnoringCase(address.substr(0, kScheme.size()), kScheme);
}

template <>
std::optional<bool> Parse<bool>(std::string_view text) {
    if (EqualIgnoringCase(Trim(text), "true")) return true;
    if (EqualIgnoringCase(Trim(text), "false")) return false;
    return std::nullopt;
}

} // namespace engine::text
