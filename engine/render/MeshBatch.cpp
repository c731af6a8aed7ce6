/*
 * Gathers the solid triangles of many small meshes in one vertex list and one index list, so that
 * a single call can draw them. Draw adds meshes until the next one would overflow the room, sifts
 * what it has against the view, hands over the rest and starts again with an empty room. Add does
 * the moving, tinting and rewinding, so whatever lies in the room is already in world space.
 */
#include "engine/render/MeshBatch.h"

#include <cmath>

#include "engine/render/TriangleSieve.h"

namespace engine {

// This is the determinant of the pose's axes. A scale of (-1, 1, 1) gives -1 and mirrors; (-1, -1,
// 1) gives 1, which is a mere half turn.
bool Mirrors(const Mat4& pose) { return glm::dot(glm::cross(Vec3{pose[0]}, Vec3{pose[1]}), Vec3{pose[2]}) < 0; }

glm::mat3 NormalMatrix(const Mat4& pose) {
    const Vec3 x{pose[0]};
    const Vec3 y{pose[1]};
    const Vec3 z{pose[2]};
    // The cross products form the inverse transpose times the determinant, without dividing by it,
    // so a flat pose gives no infinities. A mirroring pose has a negative determinant, which would
    // turn the normals inwards; the -1 undoes that.
    return glm::mat3{glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)} * (Mirrors(pose) ? -1.0f : 1.0f);
}

MeshBatch::MeshBatch() {
    vertices.reserve(kRoomVertices);
    indices.reserve(kRoomIndices);
    shown.reserve(kRoomIndices);
}

bool MeshBatch::Fits(const Mesh& mesh) {
    return mesh.Vertices().size() <= kRoomVertices && mesh.Solid().count <= kRoomIndices;
}

std::size_t MeshBatch::Bytes() const {
    return vertices.capacity() * sizeof(PackedVertex) + (indices.capacity() + shown.capacity()) * sizeof(std::uint32_t);
}

void MeshBatch::Draw(std::span<const BatchedMesh> meshes, const Mat4& viewProjection,
                     const std::function<void(std::span<const PackedVertex>, std::span<const std::uint32_t>)>& draw) {
    const auto flush = [&] {
        shown.clear();
        // The vertices are in world space already, hence the identity matrix.
        SiftTriangles(vertices, indices, viewProjection, Mat4{1}, shown);
        if (!shown.empty()) draw(vertices, shown);
        Clear();
    };
    Clear();
    for (const BatchedMesh& batched : meshes) {
        // A mesh for which Fits is false would be added even so and make the vectors grow, so
        // callers must ask Fits first.
        if (vertices.size() + batched.mesh->Vertices().size() > kRoomVertices ||
            indices.size() + batched.mesh->Solid().count > kRoomIndices)
            flush();
        Add(batched);
    }
    if (!indices.empty()) flush();
}

void MeshBatch::Add(const BatchedMesh& batched) {
    const Mesh& mesh = *batched.mesh;
    const Mat4& pose = batched.pose;
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), mesh.Vertices().begin(), mesh.Vertices().end());
    const glm::mat3 turn{pose};
    const Vec3 shift{pose[3]};
    // As long as the pose's scale makes them, so that a surface pushed out along its normals for an outline goes as
    // far as in a mesh drawn apart.
    const float volume = std::abs(glm::determinant(turn));
    // At a uniform scale of 2 the cross products are 4 times as long and the cube root of the
    // volume 8 is 2, which leaves normals of length 2.
    const glm::mat3 turnNormal = NormalMatrix(pose) / (volume > 0 ? std::cbrt(volume) : 1.0f);
    for (PackedVertex& vertex : std::span(vertices).subspan(base)) {
        vertex.position = turn * vertex.position + shift;
        vertex.normal = turnNormal * vertex.normal;
    }
    if (batched.tint != kWhite) {
        for (PackedVertex& vertex : std::span(vertices).subspan(base))
            vertex.color = ToPixel(ToColor(vertex.color) * batched.tint);
    }

    const IndexRange range = mesh.Solid();
    const auto source = std::span(mesh.Indices()).subspan(range.first, range.count);
    indices.insert(indices.end(), source.begin(), source.end());
    const auto added = std::span(indices).last(range.count);
    // A mesh counts from its own first vertex: with 100 vertices in the room before it, its index
    // 2 becomes 102.
    for (std::uint32_t& index : added) index += base;
    if (Mirrors(pose)) {
        // Mirroring reverses the winding, and swapping two corners of each triangle makes it
        // clockwise from outside again.
        for (std::size_t i = 0; i < added.size(); i += 3) std::swap(added[i + 1], added[i + 2]);
    }
}

void MeshBatch::Clear() {
    vertices.clear();
    indices.clear();
}

} // namespace engine
