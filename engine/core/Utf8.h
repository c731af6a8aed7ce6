#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Takes the first character off a UTF-8 text, which must not be empty. Malformed bytes read as U+FFFD.
char32_t TakeCharacter(std::string_view& text);
void AppendCharacter(std::string& text, char32_t character);

} // namespace engine
