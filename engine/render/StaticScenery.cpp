#include "engine/render/StaticScenery.h"

#include <map>
#include <tuple>

#include "engine/core/PerRun.h"
#include "engine/core/Roster.h"
#include "engine/render/MeshBatch.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr float kTileSize = 2;

/// Row, then column.
using TileKey = std::tuple<bool, int, int>;

struct TileContents {
    Bounds bounds;
    std::vector<std::uint32_t> solid;
    std::vector<std::uint32_t> glassy;
};

TileKey TileOf(const Bounds& triangle) {
    // Long triangles get tiles of their own, or they would drag their small neighbours into every view.
    const bool isLong = glm::length(Flat(triangle.Size())) > 2 * kTileSize;
    const Vec3 cell = glm::floor(triangle.Center() / kTileSize);
    return {isLong, Truncate(cell.x), Truncate(cell.z)};
}

std::map<TileKey, TileContents> SortIntoTiles(const MeshBatch& whole) {
    std::map<TileKey, TileContents> tiles;
    auto tile = tiles.end();
    for (std::size_t i = 0; i < whole.indices.size(); i += 3) {
        const auto corners = std::span(whole.indices).subspan(i, 3);
        const PackedVertex& a = whole.vertices[corners[0]];
        const PackedVertex& b = whole.vertices[corners[1]];
        const PackedVertex& c = whole.vertices[corners[2]];
        const Bounds bounds{glm::min(a.position, glm::min(b.position, c.position)),
                            glm::max(a.position, glm::max(b.position, c.position))};
        const TileKey key = TileOf(bounds);
        if (tile == tiles.end() || tile->first != key) tile = tiles.try_emplace(key, TileContents{bounds}).first;
        tile->second.bounds.Enclose(bounds);
        auto& group = (a.color.a & b.color.a & c.color.a) == 255 ? tile->second.solid : tile->second.glassy;
        group.insert(group.end(), corners.begin(), corners.end());
    }
    return tiles;
}

IndexRange Append(std::vector<std::uint32_t>& indices, const std::vector<std::uint32_t>& more) {
    const IndexRange range{static_cast<std::uint32_t>(indices.size()), static_cast<std::uint32_t>(more.size())};
    indices.insert(indices.end(), more.begin(), more.end());
    return range;
}

} // namespace

void StaticScenery::Add(MeshPtr mesh, const Mat4& pose, Color tint) {
    if (!mesh) return;
    pieces.push_back({std::move(mesh), pose, tint});
    merged = nullptr;
}

void StaticScenery::Absorb(const Node& root) {
    for (MeshRenderer* renderer : RenderersUnder(root)) {
        Add(renderer->mesh, renderer->GetNode().WorldMatrix(), renderer->material.color);
        renderer->SetEnabled(false);
    }
}

const MeshPtr& StaticScenery::Merged() const {
    if (!merged) Merge();
    return merged;
}

const std::vector<StaticScenery::Tile>& StaticScenery::Tiles() const {
    if (!merged) Merge();
    return tiles;
}

void StaticScenery::Merge() const {
    std::size_t vertexCount = 0;
    for (const Piece& piece : pieces) vertexCount += piece.mesh->Vertices().size();
    MeshBatch whole;
    whole.vertices.reserve(vertexCount);
    for (const Piece& piece : pieces) {
        whole.Add(*piece.mesh, {0, static_cast<std::uint32_t>(piece.mesh->Indices().size())}, piece.pose, piece.tint);
    }

    const auto sorted = SortIntoTiles(whole);
    whole.indices.clear();
    tiles.clear();
    for (const auto& [key, contents] : sorted)
        tiles.push_back({contents.bounds, Append(whole.indices, contents.solid)});
    const std::size_t solidCount = whole.indices.size();
    auto tile = tiles.begin();
    for (const auto& [key, contents] : sorted) (tile++)->glassy = Append(whole.indices, contents.glassy);
    merged = std::make_shared<Mesh>(std::move(whole.vertices), std::move(whole.indices), solidCount);
}

void StaticScenery::OnEnable() { PerRun<Roster<StaticScenery>>().Add(*this); }
void StaticScenery::OnDisable() { PerRun<Roster<StaticScenery>>().Remove(*this); }

} // namespace engine
