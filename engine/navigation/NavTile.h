#pragma once

#include "engine/navigation/NavMesh.h"

namespace engine {

inline constexpr float kNavCellSize = 0.1f;
inline constexpr int kNavTileCells = 96;
inline constexpr float kNavTileSize = kNavCellSize * kNavTileCells;
/// How far outside a tile a patch can still shape it.
inline constexpr float kNavTileMargin = 0.5f;

/// One tile in Detour's format; empty where there is nothing to walk on.
std::vector<unsigned char> BuildNavTile(int tileX, int tileZ, std::span<const NavMesh::Patch> patches);

} // namespace engine
