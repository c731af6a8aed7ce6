#pragma once

#include "engine/navigation/NavMesh.h"

struct rcCompactHeightfield;

namespace engine {

inline constexpr float kNavCellSize = 0.1f;
inline constexpr int kNavTileCells = 96;
inline constexpr float kNavTileSize = kNavCellSize * kNavTileCells;
/// How far outside a tile a patch can still shape it.
inline constexpr float kNavTileMargin = 0.5f;

/// Gives the area to every walkable cell of the field whose centre lies inside the outline, by the crossings of its
/// edges with each row: the cells that Recast's marking of a convex polygon takes, found without testing each cell in
/// the outline's bounds against every edge, which is slow for an outline of many corners over whole tiles, as the
/// water round a park, its corners bent smooth. It holds for any simple outline, convex or not.
void MarkNavOutline(std::span<const Vec3> corners, unsigned char area, rcCompactHeightfield& field);

/// One tile in Detour's format; empty where there is nothing to walk on.
std::vector<unsigned char> BuildNavTile(int tileX, int tileZ, std::span<const NavMesh::Patch> patches);

} // namespace engine
