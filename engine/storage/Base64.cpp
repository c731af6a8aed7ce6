/*
 * Converts through OpenSSL's block functions, sizing the buffers beforehand and working out by
 * itself how many decoded bytes are mere fill.
 */
#include "engine/storage/Base64.h"

#include <algorithm>
#include <cctype>

#include <openssl/evp.h>

namespace engine {
namespace {

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

bool IsDigit(unsigned char c) { return std::isalnum(c) || c == '+' || c == '/'; }

} // namespace

std::string EncodeBase64(std::string_view bytes) {
    // Four characters for every three bytes begun: 4 bytes give (4 + 2) / 3 * 4 = 8.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Bytes(text), reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](unsigned char c) { return std::isspace(c); });
    // Everything from the first non-digit on must be "", "=" or "==", so "QQ=A" is refused for its
    // "=A".
    const std::string_view fill(std::ranges::find_if_not(packed, IsDigit), packed.end());
    if (packed.size() % 4 != 0 || !std::string_view("==").starts_with(fill)) return std::nullopt;

    // The library decodes the fill characters too, as zeros.
    std::string bytes(packed.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Bytes(bytes), Bytes(packed), static_cast<int>(packed.size())) < 0) return std::nullopt;
    // "QQ==" decodes to 3 bytes, of which 1 remains.
    bytes.resize(bytes.size() - fill.size());
    return bytes;
}

} // namespace engine
