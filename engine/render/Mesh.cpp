/*
 * Builds meshes that cannot change from loose vertices and indices. Create packs the vertices,
 * drops flat triangles, turns the rest to face along their normals and puts solid ones ahead of
 * see-through ones. Within a run the result then passes through MeshShelf, which hands back a
 * living mesh with the same content if it has one.
 */
#include "engine/render/Mesh.h"

#include <bit>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/PerRun.h"

namespace engine {
namespace {

/// The run's meshes by their triangles: a model built twice, such as the same deck under two rides, is held once.
class MeshShelf {
public:
    // The shelf holds weak pointers, so a mesh still dies with its last user.
    MeshPtr Share(MeshPtr mesh) {
        const std::size_t key = HashOf(*mesh);
        const auto [first, last] = living.equal_range(key);
        for (auto entry = first; entry != last; ++entry) {
            MeshPtr kept = entry->second.lock();
            // Different meshes can share a hash, so the content decides. The solid count needs no
            // comparing, as it follows from the indices and the vertices' alpha.
            if (kept && kept->Vertices() == mesh->Vertices() && kept->Indices() == mesh->Indices()) return kept;
        }
        living.emplace(key, mesh);
        if (living.size() >= sweepAt) {
            std::erase_if(living, [](const auto& entry) { return entry.second.expired(); });
            // Waiting for the shelf to grow well past what survived keeps sweeps rare: with 200
            // left, the next comes at 656 entries.
            sweepAt = 2 * living.size() + kFirstSweep;
        }
        return mesh;
    }

private:
    static constexpr std::size_t kFirstSweep = 256;

    static std::size_t HashOf(const Mesh& mesh) {
        std::size_t hash = 0xcbf29ce484222325;
        const auto mix = [&hash](std::uint32_t word) { hash = (hash ^ word) * 0x100000001b3; };
        for (const PackedVertex& v : mesh.Vertices()) {
            for (int axis = 0; axis < 3; ++axis) {
                mix(std::bit_cast<std::uint32_t>(v.position[axis]));
                mix(std::bit_cast<std::uint32_t>(v.normal[axis]));
            }
            mix(std::bit_cast<std::uint32_t>(v.color));
            // Two bytes side by side in one word: a glow of 3 and a gloss of 2 give 3 + 512 = 515.
            mix(v.glow | v.gloss << 8);
        }
        for (const std::uint32_t index : mesh.Indices()) mix(index);
        return hash;
    }

    std::unordered_multimap<std::size_t, std::weak_ptr<const Mesh>> living;
    std::size_t sweepAt = kFirstSweep;
};

} // namespace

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
        // An index beyond the vertices throws here, before a mesh is made.
        const PackedVertex& a = packed.at(indices[i]);
        const PackedVertex& b = packed.at(indices[i + 1]);
        const PackedVertex& c = packed.at(indices[i + 2]);
        const Vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
        // Without an area there is no facing to compare with the normals.
        if (facing == kZero) continue;
        // The corners' normals decide which side is the front; swapping the last two corners turns
        // the triangle round.
        const bool backwards = glm::dot(facing, a.normal + b.normal + c.normal) < 0;
        // The bitwise and is 255 only if all three alphas are: 255, 255 and 254 give 254, so one
        // see-through corner is enough for glassy.
        auto& group = (a.color.a & b.color.a & c.color.a) == 255 ? solid : glassy;
        group.insert(group.end(), {indices[i], indices[backwards ? i + 2 : i + 1], indices[backwards ? i + 1 : i + 2]});
    }
    // Counted in indices, not triangles, and before the glassy ones are added behind.
    const std::size_t solidCount = solid.size();
    solid.insert(solid.end(), glassy.begin(), glassy.end());
    auto mesh = std::make_shared<const Mesh>(std::move(packed), std::move(solid), solidCount);
    return RunStore::Exists() ? PerRun<MeshShelf>().Share(std::move(mesh)) : mesh;
}

Mesh::Mesh(std::vector<PackedVertex> newVertices, std::vector<std::uint32_t> newIndices, std::size_t solidCount)
    : vertices(std::move(newVertices)),
      indices(std::move(newIndices)),
      solidCount(static_cast<std::uint32_t>(solidCount)) {
    // Starting from a point of the mesh keeps the box from stretching to a place where the mesh is
    // not.
    if (!vertices.empty()) bounds = {vertices.front().position, vertices.front().position};
    for (const PackedVertex& vertex : vertices) {
        bounds.min = glm::min(bounds.min, vertex.position);
        bounds.max = glm::max(bounds.max, vertex.position);
    }
}

} // namespace engine
