#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Lenient readers of configuration texts: what does not parse, or does not fit, gives the fallback.
namespace Tamberlo::CollectionExtensions {

std::string_view Trim(std::string_view text);
/// Every piece, empty ones included; at least one.
std::vector<std::string> Split(std::string_view text, char separator);

/// The whole text as a number: white space around it, a sign and digits; for a floating type also a fraction after
/// a point, and an exponent.
template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    text = Trim(text);
    if (text.find_first_not_of("0123456789+-.eE") != std::string_view::npos) return std::nullopt;
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc{} && end == text.end() ? std::optional(value) : std::nullopt;
}

/// "true" or "false" in any letter case.
template <>
std::optional<bool> TryParse<bool>(std::string_view text);

/// Also true for the text "null".
inline bool IsNullOrEmpty(std::string_view str) { return str.empty() || str == "null"; }

std::vector<std::string> ToStringList(std::string_view s, char separator = ',');

template <class T>
struct ValueReader {
    T operator()(std::string_view o, T fallback = {}) const { return TryParse<T>(o).value_or(fallback); }
};

/// Skips empty and "null" pieces; any other piece that does not parse counts as zero.
template <class T>
struct ListReader {
    std::vector<T> operator()(std::string_view s, char separator = ',') const {
        std::vector<T> values;
        for (const std::string& piece : ToStringList(s, separator)) {
            if (!IsNullOrEmpty(piece)) values.push_back(ValueReader<T>{}(piece));
        }
        return values;
    }
};

inline constexpr ValueReader<bool> BoolValue;
inline constexpr ValueReader<std::int8_t> SbyteValue;
inline constexpr ValueReader<std::int16_t> ShortValue;
inline constexpr ValueReader<std::int32_t> IntValue;
inline constexpr ValueReader<std::int64_t> LongValue;
inline constexpr ValueReader<std::uint8_t> ByteValue;
inline constexpr ValueReader<std::uint16_t> UshortValue;
inline constexpr ValueReader<std::uint32_t> UintValue;
inline constexpr ValueReader<std::uint64_t> UlongValue;
inline constexpr ValueReader<float> FloatValue;
inline constexpr ValueReader<double> DoubleValue;

inline constexpr ListReader<bool> ToBoolList;
inline constexpr ListReader<std::int8_t> ToSbyteList;
inline constexpr ListReader<std::int16_t> ToShortList;
inline constexpr ListReader<std::int32_t> ToIntList;
inline constexpr ListReader<std::int64_t> ToLongList;
inline constexpr ListReader<std::uint8_t> ToByteList;
inline constexpr ListReader<std::uint16_t> ToUshortList;
inline constexpr ListReader<std::uint32_t> ToUintList;
inline constexpr ListReader<std::uint64_t> ToUlongList;
inline constexpr ListReader<float> ToFloatList;
inline constexpr ListReader<double> ToDoubleList;

// Not a uniform shuffle: items only trade places between the two halves, and the last of an odd count never moves.
// It is seeded from the calendar and leaves the game's generator alone.
void ShuffleIntArray(std::span<int> array);
void ShuffleIntList(std::vector<int>& list);
void ShuffleStringList(std::span<std::string> list);

} // namespace Tamberlo::CollectionExtensions
