#include "engine/render/MeshBatch.h"

namespace engine {

bool Mirrors(const Mat4& pose) { return glm::dot(glm::cross(Vec3{pose[0]}, Vec3{pose[1]}), Vec3{pose[2]}) < 0; }

glm::mat3 NormalMatrix(const Mat4& pose) {
    const Vec3 x{pose[0]};
    const Vec3 y{pose[1]};
    const Vec3 z{pose[2]};
    return glm::mat3{glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)} * (Mirrors(pose) ? -1.0f : 1.0f);
}

void MeshBatch::Add(const Mesh& mesh, IndexRange range, const Mat4& pose, Color tint) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), mesh.Vertices().begin(), mesh.Vertices().end());
    const glm::mat3 turn{pose};
    const Vec3 shift{pose[3]};
    const glm::mat3 turnNormal = NormalMatrix(pose);
    for (PackedVertex& vertex : std::span(vertices).subspan(base)) {
        vertex.position = turn * vertex.position + shift;
        vertex.normal = turnNormal * vertex.normal;
    }
    if (tint != kWhite) {
        for (PackedVertex& vertex : std::span(vertices).subspan(base))
            vertex.color = ToPixel(ToColor(vertex.color) * tint);
    }

    const auto source = std::span(mesh.Indices()).subspan(range.first, range.count);
    indices.insert(indices.end(), source.begin(), source.end());
    const auto added = std::span(indices).last(range.count);
    for (std::uint32_t& index : added) index += base;
    if (Mirrors(pose)) {
        for (std::size_t i = 0; i < added.size(); i += 3) std::swap(added[i + 1], added[i + 2]);
    }
}

void MeshBatch::Reserve(std::size_t vertexCount, std::size_t indexCount) {
    const auto grow = [](auto& items, std::size_t count) {
        if (count > items.capacity()) items.reserve(count + count / 4);
    };
    grow(vertices, vertexCount);
    grow(indices, indexCount);
}

void MeshBatch::Clear() {
    vertices.clear();
    indices.clear();
}

} // namespace engine
