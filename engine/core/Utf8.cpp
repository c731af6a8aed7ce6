/*
 * Converts between UTF-8 and code points, one character at a time. Both directions put U+FFFD in
 * place of surrogates and values above 0x10FFFF.
 */
#include "engine/core/Utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Surrogates are not.
bool IsCharacter(char32_t code) { return code < 0xD800 || (code > 0xDFFF && code <= 0x10FFFF); }

} // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // Leading one bits give the length: 0xE2 is 11100010, so three bytes. None means ASCII, and a
    // single one is a stray continuation byte.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t character = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text and is read as the next lead.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return IsCharacter(character) ? character : kReplacement;
}

void AppendCharacter(std::string& text, char32_t character) {
    if (!IsCharacter(character)) character = kReplacement;
    const int trailing = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // With two trailing bytes this is 0x3FE0, and the cast keeps the low byte, 0xE0, the mark of a
    // three-byte character.
    const unsigned lead = trailing == 0 ? 0 : 0xFF80U >> trailing;
    text += static_cast<char>(lead | character >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

} // namespace engine
