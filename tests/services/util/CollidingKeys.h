#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

/// Two different texts whose hash codes agree in their low 32 bits, the width of an int hash code: a table keyed by
/// such codes would take them for one. Some tens of thousands of tries find a pair.
inline std::pair<std::string, std::string> CollidingKeys() {
    std::unordered_map<std::uint32_t, std::string> seen;
    for (int i = 0;; ++i) {
        std::string key = "key" + std::to_string(i);
        const auto code = static_cast<std::uint32_t>(std::hash<std::string>{}(key));
        if (const auto [earlier, isNew] = seen.try_emplace(code, key); !isNew) return {earlier->second, key};
    }
}
