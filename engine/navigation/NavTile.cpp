#include "engine/navigation/NavTile.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

namespace engine {
namespace {

using Role = NavVolume::Role;

constexpr int kBorderCells = 5;
constexpr int kGridCells = kNavTileCells + 2 * kBorderCells;
constexpr int kClearanceCells = static_cast<int>(kNavClearance / kNavCellSize + 0.5f);
/// Smaller islands are no place to stand.
constexpr int kSmallestRegionCells = 60;
constexpr int kMergedRegionCells = 400;
constexpr float kEdgeErrorCells = 1.1f;
/// Ground that a disc of this radius, in cells, cannot reach without crossing an edge is left out: a strip between two
/// solid things that stand less than 0.9 m apart, and the tip of a pocket where two meet at a sharp angle. A walker can
/// squeeze in there, hidden by what stands round it, and be held, pushing against a side too long to slip round. With
/// the clearance it must stay within the border, where the grid's own edge would eat into the tile.
constexpr int kNarrowestCells = 2;
static_assert(kClearanceCells + kNarrowestCells <= kBorderCells);

/// What a mark reaches, below and above the ground.
constexpr float kMarkedDepth = 2;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("A tile of the navigation mesh could not be built");
}

/// The ground is flat, so that a cell holds one span at most.
class FlatGrid {
public:
    explicit FlatGrid(rcCompactHeightfield& field) : field(field) {}

    int Width() const { return field.width; }
    int Depth() const { return field.height; }
    bool Inside(int x, int z) const { return x >= 0 && z >= 0 && x < field.width && z < field.height; }
    unsigned char Area(int x, int z) const {
        const rcCompactCell& cell = field.cells[Index(x, z)];
        return cell.count > 0 ? field.areas[cell.index] : RC_NULL_AREA;
    }
    void SetArea(int x, int z, unsigned char area) {
        const rcCompactCell& cell = field.cells[Index(x, z)];
        for (unsigned span = cell.index; span < cell.index + cell.count; ++span) field.areas[span] = area;
    }
    std::size_t Index(int x, int z) const {
        return static_cast<std::size_t>(x) + static_cast<std::size_t>(z) * static_cast<std::size_t>(field.width);
    }

private:
    rcCompactHeightfield& field;
};

/// The offsets of a disc's cells, nearest first.
std::vector<std::pair<int, int>> Disc(int radius) {
    std::vector<std::pair<int, int>> disc;
    for (int dz = -radius; dz <= radius; ++dz) {
        for (int dx = -radius; dx <= radius; ++dx) {
            if (dx * dx + dz * dz <= radius * radius) disc.emplace_back(dx, dz);
        }
    }
    std::ranges::stable_sort(
        disc, {}, [](const auto& offset) { return offset.first * offset.first + offset.second * offset.second; });
    return disc;
}

/// Hands over each cell of the tile, of the ground that `roomy` admits, that no disc of the given radius lying wholly
/// on such ground covers. The clearance has eaten into the grid from its own edge, where nothing stands: that band
/// counts as roomy.
template <class Roomy, class Visit>
void ForEachNarrow(FlatGrid& grid, const std::vector<std::pair<int, int>>& disc, const Roomy& roomy,
                   const Visit& visit) {
    const int width = grid.Width();
    const int depth = grid.Depth();
    std::vector<bool> open(static_cast<std::size_t>(width * depth));
    for (int z = 0; z < depth; ++z) {
        for (int x = 0; x < width; ++x) {
            const bool band = std::min({x, z, width - 1 - x, depth - 1 - z}) < kClearanceCells;
            open[grid.Index(x, z)] = band || roomy(grid.Area(x, z));
        }
    }
    const auto any = [&](int x, int z, const std::vector<bool>& cells, bool outside, bool wanted) {
        return std::ranges::any_of(disc, [&](const auto& offset) {
            const int cx = x + offset.first;
            const int cz = z + offset.second;
            return (grid.Inside(cx, cz) ? static_cast<bool>(cells[grid.Index(cx, cz)]) : outside) == wanted;
        });
    };
    std::vector<bool> centre(open.size());
    for (int z = 0; z < depth; ++z) {
        for (int x = 0; x < width; ++x)
            centre[grid.Index(x, z)] = open[grid.Index(x, z)] && !any(x, z, open, true, false);
    }
    for (int z = kBorderCells; z < depth - kBorderCells; ++z) {
        for (int x = kBorderCells; x < width - kBorderCells; ++x) {
            if (roomy(grid.Area(x, z)) && !any(x, z, centre, false, true)) visit(x, z);
        }
    }
}

/// Leaves out the walkable ground that is too narrow to stand in.
void LeaveOutNarrows(rcCompactHeightfield& field, int radius) {
    FlatGrid grid(field);
    std::vector<std::pair<int, int>> narrows;
    ForEachNarrow(
        grid, Disc(radius), [](unsigned char area) { return area != RC_NULL_AREA; },
        [&](int x, int z) { narrows.emplace_back(x, z); });
    for (const auto& [x, z] : narrows) grid.SetArea(x, z, RC_NULL_AREA);
}

/// Ground open to all that is too narrow to stand in between the areas that only some may enter, and obstacles, is
/// given to the nearest such area: whoever may not enter it would find there only a strip or a pocket.
void GiveNarrowsToAreas(rcCompactHeightfield& field, int radius, unsigned char open) {
    FlatGrid grid(field);
    // A narrow cell lies within a disc's width of what makes it narrow.
    const std::vector<std::pair<int, int>> around = Disc(2 * radius + 1);
    std::vector<std::tuple<int, int, unsigned char>> given;
    ForEachNarrow(
        grid, Disc(radius), [open](unsigned char area) { return area == open; },
        [&](int x, int z) {
            for (const auto& [dx, dz] : around) {
                if (!grid.Inside(x + dx, z + dz)) continue;
                const unsigned char area = grid.Area(x + dx, z + dz);
                if (area == RC_NULL_AREA || area == open) continue;
                given.emplace_back(x, z, area);
                return;
            }
        });
    for (const auto& [x, z, area] : given) grid.SetArea(x, z, area);
}

/// Recast keeps area 0 for ground that cannot be walked on.
unsigned char RecastArea(int area) { return static_cast<unsigned char>(area + 1); }

void RasterizeSurface(rcContext& context, const NavMesh::Patch& patch, rcHeightfield& field) {
    const auto& corners = patch.corners;
    for (std::size_t i = 2; i < corners.size(); ++i) {
        Require(rcRasterizeTriangle(&context, &corners[0].x, &corners[i - 1].x, &corners[i].x, RecastArea(0), field));
    }
}

struct MarkedCells {
    int fromX;
    int toX;
    int lowSpan;
    int highSpan;
};

/// The cells of a row whose centres the outline holds, by the crossings of its edges with the row's centre line.
void MarkRow(std::span<const Vec3> corners, int z, const MarkedCells& cells, unsigned char area,
             std::vector<float>& crossings, rcCompactHeightfield& field) {
    const float centreZ = field.bmin[2] + (static_cast<float>(z) + 0.5f) * field.cs;
    // Each crossing is reckoned as a point test reckons it, so that a cell on the edge falls on the same side.
    crossings.clear();
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Vec3& a = corners[i];
        const Vec3& b = corners[j];
        if ((a.z > centreZ) != (b.z > centreZ)) crossings.push_back((b.x - a.x) * (centreZ - a.z) / (b.z - a.z) + a.x);
    }
    if (crossings.empty()) return;
    std::ranges::sort(crossings);
    std::size_t passed = 0;
    for (int x = cells.fromX; x <= cells.toX; ++x) {
        const float centreX = field.bmin[0] + (static_cast<float>(x) + 0.5f) * field.cs;
        while (passed < crossings.size() && crossings[passed] <= centreX) ++passed;
        if (passed == crossings.size()) return;
        if (passed % 2 == 0) continue;
        const rcCompactCell& cell =
            field.cells[static_cast<std::size_t>(x) + static_cast<std::size_t>(z) * field.width];
        for (unsigned span = cell.index; span < cell.index + cell.count; ++span) {
            const int height = field.spans[span].y;
            if (field.areas[span] != RC_NULL_AREA && height >= cells.lowSpan && height <= cells.highSpan)
                field.areas[span] = area;
        }
    }
}

/// The convex outline with each edge moved outwards.
std::vector<Vec3> Widened(const std::vector<Vec3>& corners, float by) {
    std::vector<Vec3> widened;
    for (std::size_t i = 0, count = corners.size(); i < count; ++i) {
        const Vec3 in = Normalized(corners[i] - corners[(i + count - 1) % count]);
        const Vec3 out = Normalized(corners[(i + 1) % count] - corners[i]);
        const float halfAngleSine = std::sqrt(std::max((1 + glm::dot(in, out)) / 2, 0.25f));
        widened.push_back(corners[i] + Normalized(in - out) * (by / halfAngleSine));
    }
    return widened;
}

std::vector<unsigned char> Pack(int tileX, int tileZ, rcPolyMesh& polygons) {
    for (int i = 0; i < polygons.nverts; ++i) polygons.verts[3 * i + 1] = 0;
    for (int i = 0; i < polygons.npolys; ++i) {
        polygons.areas[i] -= RecastArea(0);
        polygons.flags[i] = static_cast<unsigned short>(1U << polygons.areas[i]);
    }

    dtNavMeshCreateParams tile{.verts = polygons.verts,
                               .vertCount = polygons.nverts,
                               .polys = polygons.polys,
                               .polyFlags = polygons.flags,
                               .polyAreas = polygons.areas,
                               .polyCount = polygons.npolys,
                               .nvp = polygons.nvp,
                               .tileX = tileX,
                               .tileY = tileZ,
                               .bmin = {polygons.bmin[0], 0, polygons.bmin[2]},
                               .bmax = {polygons.bmax[0], 1, polygons.bmax[2]},
                               .walkableHeight = 1,
                               .walkableRadius = kNavClearance,
                               .walkableClimb = 1,
                               .cs = kNavCellSize,
                               .ch = kNavCellSize};
    unsigned char* bytes = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&tile, &bytes, &size));
    const std::unique_ptr<void, void (*)(void*)> release(bytes, dtFree);
    return {bytes, bytes + size};
}

} // namespace

void MarkNavOutline(std::span<const Vec3> corners, unsigned char area, rcCompactHeightfield& field) {
    if (corners.size() < 3) return;
    Vec3 low = corners.front();
    Vec3 high = corners.front();
    for (const Vec3& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    // Whole cells, truncated towards zero, as a point test over the outline's bounds counts them.
    const auto cell = [&field](float at, int axis) {
        return static_cast<int>((at - field.bmin[axis]) / (axis == 1 ? field.ch : field.cs));
    };
    if (cell(high.x, 0) < 0 || cell(low.x, 0) >= field.width || cell(high.z, 2) < 0 || cell(low.z, 2) >= field.height)
        return;
    const MarkedCells cells{.fromX = std::max(cell(low.x, 0), 0),
                            .toX = std::min(cell(high.x, 0), field.width - 1),
                            .lowSpan = cell(-kMarkedDepth, 1),
                            .highSpan = cell(kMarkedDepth, 1)};
    std::vector<float> crossings;
    for (int z = std::max(cell(low.z, 2), 0), toZ = std::min(cell(high.z, 2), field.height - 1); z <= toZ; ++z)
        MarkRow(corners, z, cells, area, crossings, field);
}

std::vector<unsigned char> BuildNavTile(int tileX, int tileZ, std::span<const NavMesh::Patch> patches) {
    const Vec3 origin = Vec3{tileX, 0, tileZ} * kNavTileSize;
    const Vec3 margin{kNavTileMargin, 0.5f, kNavTileMargin};
    const Bounds region{origin - margin, origin + Flat(kOne) * kNavTileSize + margin};
    const auto forEach = [&](Role role, const auto& visit) {
        for (const NavMesh::Patch& patch : patches) {
            if (patch.role == role && patch.bounds.Overlaps(region)) visit(patch);
        }
    };

    rcContext context(false);
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    Require(
        rcCreateHeightfield(&context, *field, kGridCells, kGridCells, &region.min.x, &region.max.x, kNavCellSize, 1));
    forEach(Role::Surface, [&](const auto& patch) { RasterizeSurface(context, patch, *field); });
    if (!field->pools) return {};

    const Owned<rcCompactHeightfield> ground(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, 3, 1, *field, *ground));
    forEach(Role::Obstacle, [&](const auto& patch) { MarkNavOutline(patch.corners, RC_NULL_AREA, *ground); });
    Require(rcErodeWalkableArea(&context, kClearanceCells, *ground));
    LeaveOutNarrows(*ground, kNarrowestCells);
    forEach(Role::Area, [&](const auto& patch) {
        MarkNavOutline(Widened(patch.corners, kNavClearance), RecastArea(patch.area), *ground);
    });
    GiveNarrowsToAreas(*ground, kNarrowestCells, RecastArea(0));
    Require(rcBuildRegionsMonotone(&context, *ground, kBorderCells, kSmallestRegionCells, kMergedRegionCells));

    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, *ground, kEdgeErrorCells, 0, *contours));
    if (contours->nconts == 0) return {};
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
    return polygons->npolys > 0 ? Pack(tileX, tileZ, *polygons) : std::vector<unsigned char>{};
}

} // namespace engine
