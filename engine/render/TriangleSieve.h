#pragma once

#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

/// Appends to `kept` those triangles that face the viewer and reach into the picture: less than half of what culling by
/// boxes lets through, and a software driver takes longer to find that out. A view in perspective keeps them all.
void SiftTriangles(std::span<const PackedVertex> vertices, std::span<const std::uint32_t> indices,
                   const Mat4& viewProjection, const Mat4& pose, std::vector<std::uint32_t>& kept);

} // namespace engine
