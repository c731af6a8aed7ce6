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

/// Unlit, two-sided triangles, painted in the order they are added: where two overlap on the screen, the later covers
/// the earlier.
class DrawList {
public:
    /// Consecutive triangles with one brush.
    struct Stroke {
        Brush brush;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    /// Lets triangles join an earlier stroke of their brush when nothing painted since overlaps them on the screen,
    /// which shows the same and costs fewer draw calls. `toPixels` takes a position to screen pixels (after the divide
    /// by w); the identity does for positions that are screen pixels already. Until then, and after Clear, a stroke
    /// only grows while the brush stays the same.
    void Arrange(const Mat4& toPixels);
    /// Indices count from the first of `newVertices`.
    void AddTriangles(const Brush& brush, std::span<const FlatVertex> newVertices,
                      std::span<const std::uint32_t> newIndices);
    /// Corners in order round the quad.
    void AddQuad(const Brush& brush, const std::array<FlatVertex, 4>& corners);
    /// The sprite about a centre; `right` and `up` reach from there to its edges.
    void AddSprite(const Brush& brush, Vec3 center, Vec3 right, Vec3 up, Color color,
                   const Rect& uv = {{0, 0}, {1, 1}});
    /// What comes next hides the whole picture: lets go of what the list holds, and of the world under it, which a
    /// view then does not draw.
    void Cover();
    /// Whether Cover was called since Clear.
    bool HidesWhatLiesUnder() const { return covers; }
    void Clear();

    const std::vector<FlatVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const;
    const std::vector<Stroke>& Strokes() const;

private:
    /// Where triangles lie on the screen, from corner to corner.
    struct Area {
        Vec2 low;
        Vec2 high;

        bool Overlaps(const Area& other) const;
    };
    /// A stroke while the list is being filled.
    struct Gathering {
        Brush brush;
        std::vector<std::uint32_t> indices;
        /// Of each addition, and all of them.
        std::vector<Area> areas;
        Area bounds;

        bool Overlaps(const Area& area) const;
    };

    Area AreaOf(std::span<const FlatVertex> newVertices) const;
    /// The stroke that new triangles over `area` join, made if need be.
    Gathering& StrokeFor(const Brush& brush, const Area& area);
    void Settle() const;

    std::vector<FlatVertex> vertices;
    std::optional<Mat4> toPixels;
    /// Those past `gathered` are kept for their memory.
    std::vector<Gathering> gatherings;
    std::size_t gathered = 0;
    mutable std::vector<std::uint32_t> indices;
    mutable std::vector<Stroke> strokes;
    mutable bool settled = true;
    bool covers = false;
};

} // namespace engine
