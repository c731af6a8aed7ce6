#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Strings.h"

// Lenient readers of configuration texts: what does not parse, or does not fit, gives the fallback.
namespace Tamberlo::CollectionExtensions {

/// Also true for the text "null".
inline bool IsNullOrEmpty(std::string_view str) { return str.empty() || str == "null"; }

std::vector<std::string> ToStringList(std::string_view s, char separator = ',');

template <class T>
struct ValueReader {
    T operator()(std::string_view o, T fallback = {}) const { return engine::text::Parse<T>(o).value_or(fallback); }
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
