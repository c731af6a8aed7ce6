#include "engine/navigation/NavMesh.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <exception>
#include <iterator>
#include <map>
#include <set>
#include <span>
#include <stdexcept>
#include <thread>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourNode.h>

#include "engine/navigation/NavTile.h"

namespace engine {
namespace {

constexpr float kReach = 300;
constexpr int kMaxTiles = 4096;
constexpr int kMaxPolygonsPerTile = 1024;
constexpr int kSearchNodes = 4096;
constexpr int kLongestPath = 512;
/// Keeps a walker that starts in a forbidden area from using it as a short cut.
constexpr float kTrespassCost = 20;

using TileKey = std::pair<int, int>;

struct Location {
    dtPolyRef polygon = 0;
    Vec3 point;
};

/// Beyond this from the ground, a point is off it, and the ground it steps onto must be ground it can get to.
constexpr float kOnTheGround = 0.05f;
/// In metres beyond the nearest ground: how much further ground on the near side of whatever stands beside a point
/// off the ground may lie and still be taken instead.
constexpr float kFurthestAround = 16;
constexpr int kMostNearby = 256;

float Cross2(Vec3 a, Vec3 b) { return a.x * b.z - a.z * b.x; }

/// Whether the outline, taken flat, holds the point: by the crossings of its edges with a line from it.
bool Holds(const NavMesh::Patch& patch, Vec3 point) {
    if (point.x < patch.bounds.min.x || point.x > patch.bounds.max.x || point.z < patch.bounds.min.z ||
        point.z > patch.bounds.max.z) {
        return false;
    }
    bool inside = false;
    const std::vector<Vec3>& corners = patch.corners;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Vec3 a = corners[i];
        const Vec3 b = corners[j];
        if ((a.z > point.z) != (b.z > point.z) && point.x < (b.x - a.x) * (point.z - a.z) / (b.z - a.z) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

/// Whether the straight line between two points, neither inside the outline, crosses it.
bool Crosses(const NavMesh::Patch& patch, Vec3 from, Vec3 to) {
    if (std::max(from.x, to.x) < patch.bounds.min.x || std::min(from.x, to.x) > patch.bounds.max.x ||
        std::max(from.z, to.z) < patch.bounds.min.z || std::min(from.z, to.z) > patch.bounds.max.z) {
        return false;
    }
    const Vec3 way = to - from;
    const std::vector<Vec3>& corners = patch.corners;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Vec3 edge = corners[i] - corners[j];
        const float across = Cross2(way, edge);
        if (std::abs(across) < 1e-9f) continue;
        const float along = Cross2(corners[j] - from, edge) / across;
        const float on = Cross2(corners[j] - from, way) / across;
        if (along > 0 && along < 1 && on >= 0 && on <= 1) return true;
    }
    return false;
}

int TileAt(float coordinate) { return Truncate(std::floor(std::clamp(coordinate, -kReach, kReach) / kNavTileSize)); }

dtQueryFilter FilterFor(unsigned areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & kAllNavAreas));
    return filter;
}

/// Each tile hangs on the patches alone, so they are built side by side: an area that opens touches a dozen, and each
/// takes a few milliseconds. They join the mesh in the same order whichever thread built them.
std::vector<std::vector<unsigned char>> BuildTiles(std::span<const TileKey> keys,
                                                   std::span<const NavMesh::Patch> patches) {
    constexpr unsigned kMostBuilders = 4;
    std::vector<std::vector<unsigned char>> built(keys.size());
    if (keys.empty()) return built;
    std::vector<std::exception_ptr> failures(keys.size());
    std::atomic<std::size_t> next = 0;
    const auto build = [&] {
        for (std::size_t index; (index = next++) < keys.size();) {
            try {
                built[index] = BuildNavTile(keys[index].first, keys[index].second, patches);
            } catch (...) {
                failures[index] = std::current_exception();
            }
        }
    };
    {
        const std::size_t helpers =
            std::min<std::size_t>({keys.size(), std::max(std::thread::hardware_concurrency(), 1U), kMostBuilders}) - 1;
        std::vector<std::jthread> builders;
        builders.reserve(helpers);
        for (std::size_t helper = 0; helper < helpers; ++helper) builders.emplace_back(build);
        build();
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
    return built;
}

} // namespace

struct NavMesh::Detour {
    /// Declared first: the mesh points into these.
    std::map<TileKey, std::vector<unsigned char>> tiles;
    dtNavMesh mesh;
    dtNavMeshQuery query;
    /// The outlines of what nobody may enter, as the mesh was last built from them.
    std::vector<Patch> obstacles;

    /// The nearest ground to a point. For a point off the ground - on a ride's seat, or pushed into something - that
    /// is the nearest ground it can get to without passing through something it does not stand in: never the strip
    /// beyond a fence or a wall that happens to lie nearer in a straight line than the ground on its own side.
    std::optional<Location> Locate(Vec3 point, float maxDistance, unsigned areaMask) const {
        const dtQueryFilter filter = FilterFor(areaMask);
        point = Flat(point);
        // Nearly every point lies on the mesh or close to it, and a small search is far cheaper.
        for (float radius = std::min(kOnTheGround, maxDistance);; radius = std::min(radius * 5, maxDistance)) {
            const Vec3 halfSize{radius, 1, radius};
            Location found;
            query.findNearestPoly(&point.x, &halfSize.x, &filter, &found.polygon, &found.point.x);
            found.point = Flat(found.point);
            const float distance = glm::distance(found.point, point);
            if (found.polygon != 0 && distance <= radius) {
                return distance <= kOnTheGround ? found : ReachedFrom(point, found, maxDistance, filter);
            }
            if (radius >= maxDistance) return std::nullopt;
        }
    }

    /// Whether the straight line from a point to the ground passes through nothing but what holds the point.
    bool Reaches(Vec3 from, Vec3 to) const {
        return std::ranges::none_of(
            obstacles, [&](const Patch& obstacle) { return Crosses(obstacle, from, to) && !Holds(obstacle, from); });
    }

    /// Of the ground near a point off it, the nearest that the point reaches; the nearest of all where none does.
    Location ReachedFrom(Vec3 point, Location nearest, float maxDistance, const dtQueryFilter& filter) const {
        if (Reaches(point, nearest.point)) return nearest;
        const float nearestDistance = glm::distance(point, nearest.point);
        const float furthest = std::min(maxDistance, nearestDistance + kFurthestAround);
        std::array<dtPolyRef, kMostNearby> nearby{};
        for (float radius = std::min(2 * nearestDistance + 0.5f, furthest);; radius = std::min(2 * radius, furthest)) {
            const Vec3 halfSize{radius, 1, radius};
            int count = 0;
            query.queryPolygons(&point.x, &halfSize.x, &filter, nearby.data(), &count, kMostNearby);
            // Each polygon by its point nearest the point and by its corners, so that one whose nearest point lies
            // behind something is still found by a corner in the open.
            std::vector<Location> candidates;
            for (const dtPolyRef polygon : std::span(nearby).first(static_cast<std::size_t>(count))) {
                Location closest{polygon};
                query.closestPointOnPoly(polygon, &point.x, &closest.point.x, nullptr);
                candidates.push_back({polygon, Flat(closest.point)});
                const dtMeshTile* tile = nullptr;
                const dtPoly* shape = nullptr;
                if (dtStatusFailed(mesh.getTileAndPolyByRef(polygon, &tile, &shape))) continue;
                for (int corner = 0; corner < shape->vertCount; ++corner) {
                    const float* at = &tile->verts[static_cast<std::ptrdiff_t>(shape->verts[corner]) * 3];
                    candidates.push_back({polygon, Vec3{at[0], 0, at[2]}});
                }
            }
            std::ranges::sort(candidates, {}, [&](const Location& at) { return glm::distance(at.point, point); });
            for (const Location& candidate : candidates) {
                if (glm::distance(candidate.point, point) > radius) break;
                if (Reaches(point, candidate.point)) return candidate;
            }
            if (radius >= furthest) return nearest;
        }
    }

    /// Of all the ground that the last search reached, the place nearest to a point.
    Location NearestSearched(Vec3 point, Location best) const {
        const dtNodePool& reached = *query.getNodePool();
        for (int index = 1; index <= reached.getNodeCount(); ++index) {
            Location candidate{reached.getNodeAtIdx(static_cast<unsigned>(index))->id};
            query.closestPointOnPolyBoundary(candidate.polygon, &point.x, &candidate.point.x);
            if (glm::distance(candidate.point, point) < glm::distance(best.point, point)) best = candidate;
        }
        return best;
    }

    unsigned AreaBitOf(dtPolyRef polygon) const {
        unsigned short flags = 0;
        mesh.getPolyFlags(polygon, &flags);
        return flags;
    }

    bool Sees(const Location& from, Vec3 to, const dtQueryFilter& filter) const {
        dtRaycastHit hit{};
        return dtStatusSucceed(query.raycast(from.polygon, &from.point.x, &to.x, &filter, 0, &hit)) && hit.t >= 0.9999f;
    }

    /// The search runs over polygon edges, so across open ground it leaves corners that a straight line can cut.
    std::vector<Vec3> Straighten(std::span<const Vec3> corners, const dtQueryFilter& filter) const {
        std::vector<Vec3> way{corners.front()};
        for (std::size_t from = 0; from + 1 < corners.size();) {
            std::size_t to = corners.size() - 1;
            for (; to > from + 1; --to) {
                // A corner belongs to several polygons; a step along the line tells which one the line starts in.
                const auto start =
                    Locate(MoveTowards(corners[from], corners[to], 0.02f), 0.001f, filter.getIncludeFlags());
                if (start && Sees(*start, corners[to], filter)) break;
            }
            way.push_back(corners[to]);
            from = to;
        }
        return way;
    }
};

NavMesh::Patch NavMesh::Patch::Of(const NavVolume& volume) {
    const Vec3 origin = Flat(volume.GetNode().Position());
    const Quat yaw = LookRotation(Flat(volume.GetNode().Forward()));
    Patch patch{volume.role, volume.area};
    for (const Vec2 corner : volume.footprint.corners)
        patch.corners.push_back(origin + yaw * Vec3{corner.x, 0, corner.y});
    patch.bounds = {patch.corners.at(0), patch.corners.at(0)};
    for (const Vec3 corner : patch.corners) patch.bounds.Enclose(corner);
    return patch;
}

NavMesh::NavMesh() : detour(std::make_unique<Detour>()) {
    const dtNavMeshParams layout{{0, 0, 0}, kNavTileSize, kNavTileSize, kMaxTiles, kMaxPolygonsPerTile};
    if (dtStatusFailed(detour->mesh.init(&layout)) || dtStatusFailed(detour->query.init(&detour->mesh, kSearchNodes))) {
        throw std::runtime_error("The navigation mesh could not be set up");
    }
}

NavMesh::~NavMesh() = default;

void NavMesh::Rebuild(std::span<const Patch> patches, std::span<const Bounds> changed) {
    std::set<TileKey> stale;
    for (const Bounds& region : changed) {
        for (int x = TileAt(region.min.x - kNavTileMargin); x <= TileAt(region.max.x + kNavTileMargin); ++x) {
            for (int z = TileAt(region.min.z - kNavTileMargin); z <= TileAt(region.max.z + kNavTileMargin); ++z) {
                stale.emplace(x, z);
            }
        }
    }
    const std::vector<TileKey> keys(stale.begin(), stale.end());
    std::vector<std::vector<unsigned char>> built = BuildTiles(keys, patches);
    detour->obstacles.clear();
    std::ranges::copy_if(patches, std::back_inserter(detour->obstacles),
                         [](const Patch& patch) { return patch.role == NavVolume::Role::Obstacle; });
    for (std::size_t index = 0; index < keys.size(); ++index) {
        const auto [x, z] = keys[index];
        if (const dtTileRef old = detour->mesh.getTileRefAt(x, z, 0)) detour->mesh.removeTile(old, nullptr, nullptr);
        auto& tile = detour->tiles[keys[index]] = std::move(built[index]);
        if (!tile.empty()) detour->mesh.addTile(tile.data(), static_cast<int>(tile.size()), 0, 0, nullptr);
    }
}

std::optional<NavMesh::Spot> NavMesh::Nearest(Vec3 point, float maxDistance, unsigned areaMask) const {
    const auto found = detour->Locate(point, std::min(maxDistance, kReach), areaMask);
    if (!found) return std::nullopt;
    return Spot{found->point, detour->AreaBitOf(found->polygon)};
}

std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to, unsigned areaMask) const {
    auto start = detour->Locate(from, 0.01f, areaMask);
    if (!start) start = detour->Locate(from, kReach, kAllNavAreas);
    auto goal = detour->Locate(to, kReach, areaMask);
    if (!start || !goal) return {};

    const dtQueryFilter allowed = FilterFor(areaMask);
    dtQueryFilter filter = FilterFor(areaMask | detour->AreaBitOf(start->polygon));
    for (int area = 0; area < kNavAreaCount; ++area) {
        if ((areaMask >> area & 1U) == 0) filter.setAreaCost(area, kTrespassCost);
    }
    if (detour->Sees(*start, goal->point, allowed)) return {start->point, goal->point};

    const dtNavMeshQuery& query = detour->query;
    std::array<dtPolyRef, kLongestPath> polygons{};
    int count = 0;
    const auto search = [&] {
        return query.findPath(start->polygon, goal->polygon, &start->point.x, &goal->point.x, &filter, polygons.data(),
                              &count, kLongestPath);
    };
    if (dtStatusDetail(search(), DT_PARTIAL_RESULT)) {
        goal = detour->NearestSearched(Flat(to), *start);
        search();
    }
    if (count == 0) return {start->point};

    std::vector<Vec3> corners(static_cast<std::size_t>(count) + 2);
    query.findStraightPath(&start->point.x, &goal->point.x, polygons.data(), count, &corners.front().x, nullptr,
                           nullptr, &count, count + 2);
    if (count == 0) return {start->point};
    corners.resize(static_cast<std::size_t>(count));
    std::ranges::transform(corners, corners.begin(), Flat);
    return detour->Straighten(corners, allowed);
}

Vec3 NavMesh::Slide(Vec3 from, Vec3 to, unsigned areaMask) const {
    const auto start = detour->Locate(from, 0.05f, areaMask);
    if (!start) return from;
    const dtQueryFilter filter = FilterFor(areaMask);
    std::array<dtPolyRef, 16> visited{};
    int count = 0;
    Vec3 end = start->point;
    detour->query.moveAlongSurface(start->polygon, &start->point.x, &to.x, &filter, &end.x, visited.data(), &count,
                                   static_cast<int>(visited.size()));
    return Flat(end);
}

} // namespace engine
