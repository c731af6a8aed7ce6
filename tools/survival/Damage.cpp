/*
 * Builds the list of ways to spoil a file, each a function from its bytes to spoilt bytes. The raw
 * ones empty it, cut it or fill it with noise; the others go through OfValues, which unwraps and
 * parses the file, changes its leaves and wraps it up again, so that the damage gets past the
 * parser. Random choices come from the generator the caller passes in.
 */
#include "tools/survival/Damage.h"

#include <algorithm>
#include <limits>

#include "engine/storage/Base64.h"
#include "engine/storage/Json.h"

using namespace engine;

namespace survival {
namespace {

using Change = std::function<void(Json& value, Random& random)>;

// Little endian, with a zero byte after each letter: "ab" becomes 61 00 62 00. This is right for
// ASCII only.
std::string AsUtf16(const std::string& ascii) {
    std::string wide;
    for (const char letter : ascii) wide += {letter, '\0'};
    return wide;
}

// An empty array or object counts as structured but has no members, so it comes through unchanged.
void ChangeLeaves(Json& json, const Change& change, Random& random) {
    if (!json.is_structured()) return change(json, random);
    for (Json& member : json) ChangeLeaves(member, change, random);
}

/// Changes the values in a file and keeps its wrapping: JSON may lie bare, in Base64, or as UTF-16 in Base64.
Damage OfValues(std::string name, const Change& change) {
    return {std::move(name), false, [change](const std::string& bytes, Random& random) {
                const std::optional<std::string> unwrapped = DecodeBase64(bytes);
                std::string text = unwrapped.value_or(bytes);
                // Dropping the zero bytes does two jobs: it narrows the text for the parser and
                // tells whether it was wide.
                const bool wide = std::erase(text, '\0') > 0;
                Json json = TryParseJson(text);
                // Text that yields null becomes the bare number 0, so that the change still has a
                // leaf to work on.
                if (json.is_null()) json = 0;
                ChangeLeaves(json, change, random);
                text = wide ? AsUtf16(JsonText(json)) : JsonText(json);
                return unwrapped ? EncodeBase64(text) : text;
            }};
}

/// Numbers too large for their members make a file unreadable; those that just fit go on into the game.
Damage OfNumbers(std::string name, const Json& number, float share) {
    return OfValues(std::move(name), [number, share](Json& value, Random& random) {
        if (value.is_number() && random.Value() < share) value = number;
    });
}

void SwapType(Json& value, Random& random) {
    const std::vector<Json> strangers{"text", 7, 0.5, true, nullptr, Json::array({1}), Json::object()};
    value = random.Pick(strangers);
}

void SwapText(Json& value, Random& random) {
    const std::vector<Json> strangers{"", "../x", "99999999999.99:99:99", "9999-99-99", "{0}%s"};
    if (value.is_string()) value = random.Pick(strangers);
}

std::string Noise(std::string bytes, Random& random) {
    std::ranges::generate(bytes, [&random] { return static_cast<char>(random.Range(0, 256)); });
    return bytes;
}

} // namespace

std::vector<Damage> AllDamages() {
    using Int = std::numeric_limits<int>;
    // Truncation keeps `size / 2 | 1` bytes: 8 leave 5, 10 leave 5. The odd length never ends on a
    // whole group of four Base64 letters.
    return {
        {"emptied", true, [](const std::string&, Random&) { return std::string(); }},
        {"truncated", true, [](const std::string& bytes, Random&) { return bytes.substr(0, bytes.size() / 2 | 1); }},
        {"filled with noise", true, Noise},
        OfValues("with wrong types", SwapType),
        OfValues("with nulls", [](Json& value, Random&) { value = nullptr; }),
        OfValues("with wrong texts", SwapText),
        OfNumbers("with numbers beyond any type", 1e308, 1),
        OfNumbers("with the largest numbers", Int::max(), 1),
        OfNumbers("with the smallest numbers", Int::min(), 1),
        OfNumbers("with some large numbers", Int::max(), 0.3f),
        OfNumbers("with some negative numbers", -2, 0.3f),
        OfNumbers("with some numbers a little off", 3, 0.3f),
    };
}

} // namespace survival
