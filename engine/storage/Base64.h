#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// RFC 4648, with fill characters and without line breaks.
std::string EncodeBase64(std::string_view bytes);
/// Ignores white space; nothing for any other text that is not Base64.
std::optional<std::string> DecodeBase64(std::string_view text);

} // namespace engine
