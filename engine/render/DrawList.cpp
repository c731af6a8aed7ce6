#include "engine/render/DrawList.h"

#include <stdexcept>

namespace engine {

void DrawList::AddTriangles(const Brush& brush, std::span<const FlatVertex> newVertices,
                            std::span<const std::uint32_t> newIndices) {
    if (newIndices.empty()) return;
    for (const std::uint32_t index : newIndices) {
        if (index >= newVertices.size()) throw std::out_of_range("A triangle names a vertex that is not there");
    }
    if (strokes.empty() || strokes.back().brush != brush) {
        strokes.push_back({brush, static_cast<std::uint32_t>(indices.size())});
    }
    strokes.back().indexCount += static_cast<std::uint32_t>(newIndices.size());
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (const std::uint32_t index : newIndices) indices.push_back(base + index);
    vertices.insert(vertices.end(), newVertices.begin(), newVertices.end());
}

void DrawList::AddQuad(const Brush& brush, const std::array<FlatVertex, 4>& corners) {
    constexpr std::array<std::uint32_t, 6> kHalves{0, 1, 2, 0, 2, 3};
    AddTriangles(brush, corners, kHalves);
}

void DrawList::AddSprite(const Brush& brush, Vec3 center, Vec3 right, Vec3 up, Color color, const Rect& uv) {
    const Pixel pixel = ToPixel(color);
    const Vec2 low = uv.min;
    const Vec2 high = uv.Max();
    AddQuad(brush, {{{center - right - up, low, pixel},
                     {center - right + up, {low.x, high.y}, pixel},
                     {center + right + up, high, pixel},
                     {center + right - up, {high.x, low.y}, pixel}}});
}

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    strokes.clear();
}

} // namespace engine
