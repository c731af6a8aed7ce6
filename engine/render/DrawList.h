#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

struct FlatVertex {
    /// Screen pixels from the bottom left on an overlay (z is ignored); otherwise a point of the world.
    Vec3 position;
    /// (0, 0) is the bottom left of the sprite, that is the start of its bitmap's last row.
    Vec2 uv;
    Pixel color{255, 255, 255, 255};
    /// For Fill::DistanceField: the sprite's alpha at which the shape ends. A lower one grows it, as for an outline.
    float edge = 0.5f;
};

enum class Fill : std::uint8_t {
    Picture,
    /// The same, repeating outside the uv range 0 to 1.
    Tiled,
    /// Adds its light to what is behind it.
    Additive,
    /// The sprite's alpha is a distance field. The shape takes the vertex colour and a smooth edge at any size.
    DistanceField,
};

/// What triangles are painted with.
struct Brush {
    /// None paints plain colour.
    Sprite sprite;
    Fill fill = Fill::Picture;
    /// In screen pixels; overlays only.
    std::optional<Rect> clip;

    bool operator==(const Brush&) const = default;
};

/// Unlit, two-sided triangles, painted in the order they are added.
class DrawList {
public:
    /// Consecutive triangles with one brush.
    struct Stroke {
        Brush brush;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    /// Indices count from the first of `newVertices`.
    void AddTriangles(const Brush& brush, std::span<const FlatVertex> newVertices,
                      std::span<const std::uint32_t> newIndices);
    /// Corners in order round the quad.
    void AddQuad(const Brush& brush, const std::array<FlatVertex, 4>& corners);
    /// The sprite about a centre; `right` and `up` reach from there to its edges.
    void AddSprite(const Brush& brush, Vec3 center, Vec3 right, Vec3 up, Color color,
                   const Rect& uv = {{0, 0}, {1, 1}});
    void Clear();

    const std::vector<FlatVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const std::vector<Stroke>& Strokes() const { return strokes; }

private:
    std::vector<FlatVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Stroke> strokes;
};

} // namespace engine
