#include "engine/render/Mesh.h"

#include <stdexcept>

namespace engine {

MeshPtr Mesh::Create(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    if (indices.size() % 3 != 0) throw std::invalid_argument("A mesh needs three indices a triangle");

    std::vector<PackedVertex> packed;
    packed.reserve(vertices.size());
    for (const Vertex& v : vertices) {
        packed.push_back({v.position, Normalized(v.normal), ToPixel(v.color), ToByte(v.glow), ToByte(v.gloss)});
    }

    std::vector<std::uint32_t> solid;
    std::vector<std::uint32_t> glassy;
    solid.reserve(indices.size());
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const PackedVertex& a = packed.at(indices[i]);
        const PackedVertex& b = packed.at(indices[i + 1]);
        const PackedVertex& c = packed.at(indices[i + 2]);
        const Vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
        if (facing == kZero) continue;
        const bool backwards = glm::dot(facing, a.normal + b.normal + c.normal) < 0;
        auto& group = (a.color.a & b.color.a & c.color.a) == 255 ? solid : glassy;
        group.insert(group.end(), {indices[i], indices[backwards ? i + 2 : i + 1], indices[backwards ? i + 1 : i + 2]});
    }
    const std::size_t solidCount = solid.size();
    solid.insert(solid.end(), glassy.begin(), glassy.end());
    return std::make_shared<Mesh>(std::move(packed), std::move(solid), solidCount);
}

Mesh::Mesh(std::vector<PackedVertex> newVertices, std::vector<std::uint32_t> newIndices, std::size_t solidCount)
    : vertices(std::move(newVertices)),
      indices(std::move(newIndices)),
      solidCount(static_cast<std::uint32_t>(solidCount)) {
    if (!vertices.empty()) bounds = {vertices.front().position, vertices.front().position};
    for (const PackedVertex& vertex : vertices) {
        bounds.min = glm::min(bounds.min, vertex.position);
        bounds.max = glm::max(bounds.max, vertex.position);
    }
}

} // namespace engine
