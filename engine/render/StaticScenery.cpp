/*
 * Sorts pieces into square ground tiles by their centres and lists the component in the run's
 * roster while it is enabled.
 */
#include "engine/render/StaticScenery.h"

#include "engine/core/PerRun.h"
#include "engine/core/Roster.h"

namespace engine {

void StaticScenery::Add(MeshPtr mesh, const Mat4& pose, Color tint) {
    constexpr float kTileSize = 6;
    if (!mesh) return;
    const Bounds bounds = mesh->LocalBounds().Transformed(pose);
    // Floor, not truncation, keeps cells even across zero: x of 13 gives 2, and -1 gives -1.
    const Vec3 cell = glm::floor(bounds.Center() / kTileSize);
    Tile& tile = tiles.try_emplace({Truncate(cell.x), Truncate(cell.z)}, Tile{bounds}).first->second;
    tile.bounds.Enclose(bounds);
    tile.pieces.push_back({std::move(mesh), pose, tint});
}

void StaticScenery::OnEnable() { PerRun<Roster<StaticScenery>>().Add(*this); }
void StaticScenery::OnDisable() { PerRun<Roster<StaticScenery>>().Remove(*this); }

} // namespace engine
