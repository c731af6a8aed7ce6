#pragma once

#include <functional>

#include <glm/mat3x3.hpp>

#include "engine/render/Mesh.h"

namespace engine {

/// Takes normals along with a pose, at any scale, even zero. The results are not of unit length.
glm::mat3 NormalMatrix(const Mat4& pose);
/// Whether a pose turns a mesh inside out.
bool Mirrors(const Mat4& pose);

/// A small mesh that is drawn along with others, its solid triangles moved into world space.
struct BatchedMesh {
    MeshPtr mesh;
    Mat4 pose{1};
    Color tint = kWhite;
};

/// The triangles of many meshes, moved into world space so that one call draws them all. Its room is made once and
/// keeps its size: a frame that needs more is drawn a roomful at a time, a call for each, rather than the room growing
/// with the largest frame seen.
class MeshBatch {
public:
    static constexpr std::size_t kRoomVertices = 16'384;
    static constexpr std::size_t kRoomIndices = 3 * kRoomVertices;

    MeshBatch();

    /// Whether a mesh's solid triangles fit in an empty room.
    static bool Fits(const Mesh& mesh);
    /// Moves the meshes into the room, as many as fit at a time, and hands each roomful to `draw`: its vertices, and
    /// those of its triangles that face the viewer and reach into the picture.
    void Draw(std::span<const BatchedMesh> meshes, const Mat4& viewProjection,
              const std::function<void(std::span<const PackedVertex>, std::span<const std::uint32_t>)>& draw);

    /// Of the room, on this side.
    std::size_t Bytes() const;

private:
    void Add(const BatchedMesh& batched);
    void Clear();

    std::vector<PackedVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<std::uint32_t> shown;
};

} // namespace engine
