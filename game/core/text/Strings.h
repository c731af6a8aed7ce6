#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Taking texts apart, as tables, trigger keys and version numbers need it.
namespace VELMODEV::text {

/// Empty pieces are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

/// Both allow a sign and surrounding white space, and nothing else.
std::optional<int> ParseWhole(std::string_view text);
std::optional<float> ParseDecimal(std::string_view text);

} // namespace VELMODEV::text
