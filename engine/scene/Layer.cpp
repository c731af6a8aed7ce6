/*
 * Numbers layers in order of first use, with Default at 0, and turns lists of names into masks of
 * one bit per layer.
 */
#include "engine/scene/Layer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/PerRun.h"

namespace engine {
namespace {

constexpr std::size_t kLayerCount = 32;

struct LayerNames {
    std::vector<std::string> names{"Default"};
};

} // namespace

Layer LayerNamed(std::string_view name) {
    auto& names = PerRun<LayerNames>().names;
    const auto index = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
    // An unknown name gets the index names.size(), so this throws only when 32 names exist and
    // none matches; a further layer would have no bit in LayerMask.
    if (index == kLayerCount) throw std::length_error("No layer is left for " + std::string(name));
    if (index == names.size()) names.emplace_back(name);
    return static_cast<Layer>(index);
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask{0};
    for (const std::string_view name : names) mask.bits |= 1U << static_cast<unsigned>(LayerNamed(name));
    return mask;
}

} // namespace engine
