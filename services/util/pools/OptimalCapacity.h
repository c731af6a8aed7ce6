#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>

namespace Tamberlo {

/// The most items that one of the kit's lists makes room for.
inline constexpr int ArrayLimit = 2147483591;

/// The room to set aside for `count` items: a power of two, from 4 up to the limit.
constexpr std::size_t GetOptimalCapacity(std::size_t count) {
    constexpr std::size_t kLeast = 4;
    constexpr std::size_t kMost = ArrayLimit;
    return std::min(std::bit_ceil(std::clamp(count, kLeast, kMost)), kMost);
}

} // namespace Tamberlo
