#include "engine/navigation/NavMesh.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <exception>
#include <map>
#include <set>
#include <stdexcept>
#include <thread>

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

    std::optional<Location> Locate(Vec3 point, float maxDistance, unsigned areaMask) const {
        const dtQueryFilter filter = FilterFor(areaMask);
        point = Flat(point);
        // Nearly every point lies on the mesh or close to it, and a small search is far cheaper.
        for (float radius = std::min(0.05f, maxDistance);; radius = std::min(radius * 5, maxDistance)) {
            const Vec3 halfSize{radius, 1, radius};
            Location found;
            query.findNearestPoly(&point.x, &halfSize.x, &filter, &found.polygon, &found.point.x);
            found.point = Flat(found.point);
            if (found.polygon != 0 && glm::distance(found.point, point) <= radius) return found;
            if (radius >= maxDistance) return std::nullopt;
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
