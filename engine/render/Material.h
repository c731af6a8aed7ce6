#pragma once

#include <string_view>

#include "engine/core/Color.h"

namespace engine {

inline constexpr std::string_view kToonShader = "Toon";
/// Shows its colours as they are, with no light or shade.
inline constexpr std::string_view kUnlitShader = "Unlit";

inline constexpr int kOpaqueQueue = 2000;
inline constexpr int kTransparentQueue = 3000;

/// How a mesh is shaded. Every renderer has its own.
struct Material {
    std::string_view shader = kToonShader;
    int renderQueue = kOpaqueQueue;
    /// The property "_BaseColor", which multiplies the vertex colours. An alpha below 1 fades the mesh as a whole.
    Color color = kWhite;
    bool castsShadow = true;

    /// For models that may fade when they hide something. It costs nothing while its alpha is 1.
    static Material SeeThrough() { return {.renderQueue = kTransparentQueue}; }
    static Material Unlit() { return {.shader = kUnlitShader, .castsShadow = false}; }

    /// Every material has "_BaseColor"; toon ones also have "_RenderingMode".
    bool HasProperty(std::string_view name) const {
        return name == "_BaseColor" || (name == "_RenderingMode" && shader == kToonShader);
    }
    /// White for a property that is not a colour of this material.
    Color GetColor(std::string_view property) const { return property == "_BaseColor" ? color : kWhite; }
    void SetColor(std::string_view property, Color value) {
        if (property == "_BaseColor") color = value;
    }
};

} // namespace engine
