/*
 * Hashes, encodes and reshapes UTF-8 texts. Operations that count or replace characters first
 * decode to code points with Characters and go back with TextOf, so a multi-byte character stays
 * whole; those that write UTF-16 go through Utf16Units. The digests work on the raw bytes, and
 * ToLower and ConvertClassString on single bytes. The date functions pass on to DateTime.
 */
#include "services/util/text/StringExtensions.h"

#include <cctype>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "engine/core/Utf8.h"
#include "engine/storage/Base64.h"

using namespace engine;

namespace Tamberlo::StringExtensions {
namespace {

constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kSurrogateBits = 0x3FF;

std::u32string Characters(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string TextOf(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) AppendCharacter(text, character);
    return text;
}

std::u32string Utf16Units(std::string_view text) {
    std::u32string units;
    for (const char32_t character : Characters(text)) {
        if (character < kFirstPaired) {
            units += character;
        } else {
            // U+1F600 less 0x10000 is 0xF600, whose top bits 0x3D give D83D; the low ten bits,
            // 0x200, give DE00.
            units += {kHighSurrogate | (character - kFirstPaired) >> 10, kLowSurrogate | (character & kSurrogateBits)};
        }
    }
    return units;
}

// Returns raw bytes, not readable text; the call sets size, 16 for MD5 and 32 for SHA-256.
std::string Digest(std::string_view text, const EVP_MD* algorithm) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &size, algorithm, nullptr) != 1) {
        throw std::runtime_error("The digest is not available");
    }
    return {digest.begin(), digest.begin() + size};
}

} // namespace

std::string Md5Sum(std::string_view strToEncrypt) {
    std::string hex;
    for (const unsigned char byte : Digest(strToEncrypt, EVP_md5())) hex += fmt::format("{:02x}", byte);
    return hex;
}

std::string ToSha256(std::string_view strOrg) { return EncodeBase64(Digest(strOrg, EVP_sha256())); }

std::string EncodeToBase64(std::string_view txt) {
    std::string bytes;
    // The low byte goes first, so A becomes 41 00 and then QQA=.
    for (const char32_t unit : Utf16Units(txt)) bytes += {static_cast<char>(unit), static_cast<char>(unit >> 8)};
    return EncodeBase64(bytes);
}

std::string DecodeFromBase64(std::string_view base64) {
    const std::optional<std::string> bytes = DecodeBase64(base64);
    if (!bytes) throw std::invalid_argument("The text is not Base64");

    std::u32string characters;
    // An odd last byte is left out, as a unit needs two.
    for (std::size_t i = 0; i + 1 < bytes->size(); i += 2) {
        // Where char is signed, the masks undo the sign extension of bytes from 0x80 up.
        const char32_t unit = (bytes->at(i) & 0xFF) | (bytes->at(i + 1) & 0xFF) << 8;
        // A low half joins the unit before it only if that is a high half. D83D and DE00 give
        // 0x10000 + 0xF600 = 0x1F600, which the next unit can't mistake for a high half.
        const bool endsPair = (unit & ~kSurrogateBits) == kLowSurrogate && !characters.empty() &&
                              (characters.back() & ~kSurrogateBits) == kHighSurrogate;
        if (endsPair) {
            characters.back() = kFirstPaired + ((characters.back() & kSurrogateBits) << 10 | (unit & kSurrogateBits));
        } else {
            characters += unit;
        }
    }
    return TextOf(characters);
}

std::string Unicode(std::string_view o) { return TextOf(Characters(o)); }

std::string UTF8(std::string_view str) {
    std::string escaped;
    for (const std::uint32_t unit : Utf16Units(str)) {
        escaped += unit >= ' ' && unit <= '~' ? fmt::format("{:c}", unit) : fmt::format("\\u{:04x}", unit);
    }
    return escaped;
}

std::string ToLower(std::string_view text) {
    std::string lower;
    for (const unsigned char c : text) lower += static_cast<char>(std::tolower(c));
    return lower;
}

std::string ConvertClassString(std::string_view inValue) {
    std::string pascal;
    bool startsWord = true;
    for (const unsigned char c : inValue) {
        // Only the first letter of a word changes, so item_boxId gives ItemBoxId, and underscores
        // in a row count as one.
        if (c != '_') pascal += static_cast<char>(startsWord ? std::toupper(c) : c);
        startsWord = c == '_';
    }
    return pascal;
}

std::string Short(std::string_view o, std::size_t length) {
    const std::u32string characters = Characters(o);
    // The dots come on top of length: 8 letters at the default 7 give 10 characters. A text that
    // fits is returned as it came, malformed bytes included.
    return characters.size() > length ? TextOf(characters.substr(0, length)) + "..." : std::string(o);
}

std::string Join(std::span<const std::string> items, std::string_view delemiter) {
    return fmt::format("{}", fmt::join(items, delemiter));
}

std::string ReplaceChar(std::string_view value, const std::function<std::optional<char32_t>(char32_t)>& callback) {
    // Calling an empty std::function would throw.
    if (!callback) return std::string(value);
    const std::u32string characters = Characters(value);
    std::u32string backwards;
    // The replacements pile up in reverse, so the result is turned round at the end: removing b
    // from abc collects ca and returns ac.
    for (auto character = characters.rbegin(); character != characters.rend(); ++character) {
        if (const auto replacement = callback(*character)) backwards += *replacement;
    }
    return TextOf(std::u32string(backwards.rbegin(), backwards.rend()));
}

DateTime ToDateTime(std::string_view s, std::string_view format) {
    return DateTime::ParseExact(s, format).value_or(DateTime());
}

// The pattern has no fraction, so milliseconds are lost on the way back through ToDateTime.
std::string DateTimeToString(DateTime t) { return t.ToString(DefaultFormatForDateTime); }

} // namespace Tamberlo::StringExtensions
