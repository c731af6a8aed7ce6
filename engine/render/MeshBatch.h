#pragma once

#include <glm/mat3x3.hpp>

#include "engine/render/Mesh.h"

namespace engine {

/// Takes normals along with a pose, at any scale, even zero. The results are not of unit length.
glm::mat3 NormalMatrix(const Mat4& pose);
/// Whether a pose turns a mesh inside out.
bool Mirrors(const Mat4& pose);

/// The triangles of many meshes, moved into world space so that one call draws them all.
struct MeshBatch {
    std::vector<PackedVertex> vertices;
    std::vector<std::uint32_t> indices;

    void Add(const Mesh& mesh, IndexRange range, const Mat4& pose, Color tint);
    /// Makes room for this many, and a quarter more, unless there is room already. Left to grow by itself, the batch
    /// would double whenever a frame outgrew it, and keep the double for good.
    void Reserve(std::size_t vertexCount, std::size_t indexCount);
    void Clear();
    std::uint32_t IndexCount() const { return static_cast<std::uint32_t>(indices.size()); }
};

} // namespace engine
