/*
 * Parses and prints JSON text and holds the checks and number conversions that the templates of
 * the header call for every stored value. A value that does not fit raises an exception through
 * Expect or the library, and TryParseJson alone turns that into a null.
 */
#include "engine/storage/Json.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace engine {
namespace {

/// Copying a value recurses, so a hostile file could otherwise overflow the stack.
constexpr int kDeepestNesting = 64;

} // namespace

Json ParseJson(std::string_view text) {
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        // The parser calls this as it goes, so throwing here stops it at the first level too deep,
        // before the whole tree is built.
        detail::Expect(depth <= kDeepestNesting, "less nesting");
        return true;
    });
}

Json TryParseJson(std::string_view text) {
    try {
        return ParseJson(text);
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::string JsonText(const Json& json, int indent) {
    // Bytes that are not valid UTF-8 come out as the replacement character; the library's default
    // would raise an exception while saving.
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

const Json* FindMember(const Json& object, std::string_view name) {
    if (!object.is_object()) return nullptr;
    const Json* alike = nullptr;
    for (const auto& [key, value] : object.get_ref<const Json::object_t&>()) {
        if (key == name) return &value;
        // The first member that differs only in case is kept while the search goes on, as an exact
        // match may still follow.
        if (!alike && text::EqualIgnoringCase(key, name)) alike = &value;
    }
    return alike;
}

namespace detail {

void Expect(bool holds, std::string_view expected) {
    if (!holds) throw std::runtime_error(fmt::format("Unexpected JSON: expected {}.", expected));
}

double Widened(float value) {
    // A plain cast would store 0.1f as 0.10000000149011612; going through its shortest text gives
    // 0.1.
    const std::string digits = fmt::format("{}", value);
    double wide = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), wide);
    return wide;
}

float FloatFrom(const Json& json) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Clamped first, since converting a double beyond the range of float is undefined; 1e300
    // becomes the largest float.
    return static_cast<float>(std::clamp(json.get<double>(), -kLargest, kLargest));
}

long long WholeFrom(const Json& json) {
    constexpr double kLargest = 9e18;
    const auto number = json.get<double>();
    // Takes 3.0 but not 3.5. The limit stays below 2^63, so that the conversion to long long
    // cannot overflow.
    Expect(number == std::trunc(number) && std::abs(number) < kLargest, "a whole number");
    // Read afresh from the JSON, because a double would round large integers such as
    // 9007199254740993.
    return json.get<long long>();
}

} // namespace detail
} // namespace engine
