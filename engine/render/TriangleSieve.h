#pragma once

#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

/// Appends to `kept` those triangles that face the viewer and reach into the picture: about a third of what culling by
/// boxes lets through. A software driver takes ten times as long to find that out. A view in perspective keeps all.
void SiftTriangles(std::span<const PackedVertex> vertices, std::span<const std::uint32_t> indices,
                   const Mat4& viewProjection, const Mat4& pose, std::vector<std::uint32_t>& kept);

} // namespace engine
