#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/navigation/NavVolume.h"

namespace engine {

/// The one place that speaks to Recast and Detour. The mesh is tiled, so a change rebuilds only what it touches.
/// It reaches 300 units from the origin; a path crosses at most 512 polygons.
class NavMesh {
public:
    /// A volume's outline as it lies in the world.
    struct Patch {
        NavVolume::Role role;
        int area;
        std::vector<Vec3> corners;
        Bounds bounds;

        static Patch Of(const NavVolume& volume);
    };

    struct Spot {
        Vec3 point;
        /// The bit of the area that it lies in.
        unsigned areaBit;
    };

    NavMesh();
    ~NavMesh();

    /// Builds anew, from all the patches, the tiles that touch any of the changed regions.
    void Rebuild(std::span<const Patch> patches, std::span<const Bounds> changed);

    /// Distances are measured on the ground.
    std::optional<Spot> Nearest(Vec3 point, float maxDistance, unsigned areaMask) const;
    /// The corners of the way, both ends included.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to, unsigned areaMask) const;
    /// Where a short push from a point of the mesh ends, sliding along any edge that it meets.
    Vec3 Slide(Vec3 from, Vec3 to, unsigned areaMask) const;

private:
    struct Detour;

    std::unique_ptr<Detour> detour;
};

} // namespace engine
