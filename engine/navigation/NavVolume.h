#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Node.h"

// The navigation mesh is flat, at y = 0, and is made from the live components below: surfaces first, then the areas
// painted on them, less the obstacles and the strips and pockets between obstacles that are too narrow to stand in.
// Showing or hiding one changes the mesh before it is next used, and whoever is left off the mesh steps to its nearest
// point. A volume's place is taken when the mesh changes; it is not followed.
namespace engine {

/// Walkers keep this far from every edge.
inline constexpr float kNavClearance = 0.2f;
inline constexpr int kNavAreaCount = 8;

/// A convex outline on the ground, as (x, z) in the node's space. Only the node's position and yaw count, not its
/// scale, so a model may pop into view without disturbing the mesh.
struct Footprint {
    std::vector<Vec2> corners;

    static Footprint Box(Vec2 size, Vec2 center = {0, 0});
    static Footprint Circle(float radius, Vec2 center = {0, 0});
    /// A strip between two points, such as a fence.
    static Footprint Strip(Vec2 from, Vec2 to, float width);
};

class NavVolume : public Component {
public:
    enum class Role { Surface, Area, Obstacle };

    const Footprint footprint;
    const Role role;
    const int area;

protected:
    NavVolume(Footprint footprint, Role role, int area) : footprint(std::move(footprint)), role(role), area(area) {}

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Ground to walk on, of area 0.
struct NavSurface : NavVolume {
    explicit NavSurface(Footprint footprint) : NavVolume(std::move(footprint), Role::Surface, 0) {}
};

/// Ground that only agents with the area's bit in their mask may enter. It is widened by the clearance.
struct NavArea : NavVolume {
    NavArea(Footprint footprint, int area) : NavVolume(std::move(footprint), Role::Area, area) {}
};

/// Ground that nobody may enter.
struct NavObstacle : NavVolume {
    explicit NavObstacle(Footprint footprint) : NavVolume(std::move(footprint), Role::Obstacle, 0) {}

    /// For something one walks up to in order to use it: while `holdsAPushNow` says so (always, if it is not set), a
    /// walker pushed onto it along a line that passes its middle within this stays against it there, rather than
    /// slipping round it as round a post. 0: none does.
    float holdsAPushWithin = 0;
    std::function<bool()> holdsAPushNow;

    bool HoldsAPush() const { return holdsAPushWithin > 0 && (!holdsAPushNow || holdsAPushNow()); }
};

inline constexpr unsigned kAllNavAreas = (1U << kNavAreaCount) - 1;

/// The nearest point of the mesh within `maxDistance` of `point`.
std::optional<Vec3> NearestNavPoint(Vec3 point, float maxDistance, unsigned areaMask = kAllNavAreas);
/// The corners of the walk between two points, ending at the nearest reachable place; empty when there is no mesh.
std::vector<Vec3> FindNavPath(Vec3 from, Vec3 to, unsigned areaMask = kAllNavAreas);

} // namespace engine
