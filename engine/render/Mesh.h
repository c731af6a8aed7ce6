#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace engine {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    /// An alpha below 1 makes glass or water: see-through and casting no shadow.
    Color color;
    /// From 0 to 1: how far the surface ignores light and shade, as a lamp does.
    float glow = 0;
    /// From 0 to 1: the strength of the highlight.
    float gloss = 0;
};

/// A vertex as it is stored and drawn.
struct PackedVertex {
    Vec3 position;
    Vec3 normal;
    Pixel color;
    std::uint8_t glow = 0;
    std::uint8_t gloss = 0;

    bool operator==(const PackedVertex&) const = default;
};

/// A run of a mesh's indices.
struct IndexRange {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

/// Triangles that never change, shared by everything that shows them. Nothing is uploaded before the first frame of the
/// scene that shows it, or before it is first drawn.
class Mesh {
public:
    /// Three indices a triangle. Only the side that the normals point to is drawn, whichever way it is wound. While a
    /// run lives, a mesh with the same triangles as one made before it, and still in use, is that one.
    static MeshPtr Create(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);

    /// Takes triangles as they are: wound clockwise from outside, the `solidCount` indices of solid ones first.
    Mesh(std::vector<PackedVertex> vertices, std::vector<std::uint32_t> indices, std::size_t solidCount);

    const std::vector<PackedVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    IndexRange Solid() const { return {0, solidCount}; }
    IndexRange Glassy() const { return {solidCount, static_cast<std::uint32_t>(indices.size()) - solidCount}; }
    const Bounds& LocalBounds() const { return bounds; }

private:
    std::vector<PackedVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::uint32_t solidCount;
    Bounds bounds;
};

} // namespace engine
