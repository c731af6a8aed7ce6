#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

/// One of 32 groups of nodes that triggers, queries and cameras filter by.
enum class Layer : std::uint8_t { Default };

/// The layer of that name, allotted on first use.
Layer LayerNamed(std::string_view name);

struct LayerMask {
    std::uint32_t bits = ~0U;

    static LayerMask Of(std::initializer_list<std::string_view> names);
    bool Contains(Layer layer) const { return (bits >> static_cast<unsigned>(layer) & 1U) != 0; }
    LayerMask operator~() const { return {~bits}; }
};

} // namespace engine
