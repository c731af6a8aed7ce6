#pragma once

#include <map>

#include "content/props/Prop.h"
#include "content/stage/Region.h"
#include "content/stage/StageLayout.h"

namespace content {

/// Dresses a park: the props that its layout places, then fences, path edging and planting wherever there is room.
class Landscaper {
public:
    Landscaper(const StageLayout& layout, const Theme& theme);

    /// Keeps ground free of props, and in view. Call these before Dress.
    void Reserve(Outline outline) { reserved.Add(std::move(outline)); }
    void Reserve(engine::Vec2 center, float radius) { reserved.Add(center, radius); }
    /// Ground that the player stands on: no part of a prop may reach over it.
    void ReserveUnderfoot(const Outline& outline) {
        Reserve(outline);
        underfoot.Add(outline);
        steppedOn.Add(outline);
    }
    void ReserveUnderfoot(engine::Vec2 center, float radius) {
        Reserve(center, radius);
        underfoot.Add(center, radius);
        steppedOn.Add(center, radius);
    }
    /// Ground that the player stands on, such as a bin's ring, that planting may yet lean over.
    void ReserveSteppedOn(engine::Vec2 center, float radius) { steppedOn.Add(center, radius); }

    /// `parents` holds the node for each area's scenery, the starting ground first.
    void Dress(std::vector<engine::Ref<engine::Node>> parents);
    /// Low planting, under `parent`, for a plot that has nothing on it yet.
    void PlantVacantPlot(engine::Node& parent, const Outline& plot, const Region& keepClear);
    /// Earth, barriers and builders' clutter, under `parent`, which keep everybody out of a closed area.
    void FenceOffBuildingSite(engine::Node& parent, const StageLayout::Area& area);

private:
    /// A prop that is ready to be placed any number of times.
    struct Stock {
        Prop prop;
        engine::MeshPtr mesh;
        float height = 0;
        /// From its place to the farthest that it spreads over the ground, whichever way it is turned.
        float reach = 0;
    };

    const Stock& Take(const std::string& kind);
    void Put(engine::Node& parent, const Stock& stock, const Spot& spot, float scale = 1);
    /// Puts a prop in whichever area its place lies, and marks its ground as taken.
    void Plant(const Stock& stock, const Spot& spot, float scale = 1);
    /// Plants, unless the prop stands taller than the grass over an opening: then its ground is only marked as taken,
    /// so that the planting around it comes out as it would with the prop there.
    void PlantOutsideOpenings(const Stock& stock, const Spot& spot, float scale = 1);
    bool HasRoom(engine::Vec2 place, float radius, float reach = 0) const;
    bool WouldHideSomething(engine::Vec2 place, float height) const;
    /// Whether a solid prop would stand within a step of what the player stands on.
    bool CrowdsAPad(engine::Vec2 place, const Stock& stock, float scale = 1) const;
    /// Whether something solid would stand so near the fence, the water or the ground kept for a facility, a pad or a
    /// pickup that the way between is narrower than a walker, a pocket that takes one in and holds them.
    bool NarrowsAWay(engine::Vec2 place, const Stock& stock, float scale) const;

    void RunFence(engine::Node& parent, const std::string& kind, const Outline& outline,
                  const std::function<bool(engine::Vec2)>& skip);
    void EdgePaths();
    /// Tries the points of a jittered grid, out to `margin` beyond the boundary.
    void Scatter(const std::vector<std::string>& kinds, float spacing, float margin,
                 const std::function<bool(engine::Vec2, const Stock&)>& fits);

    const StageLayout& layout;
    const Theme& theme;
    std::vector<engine::Ref<engine::Node>> areaNodes;
    engine::Random dice;
    std::map<std::pair<std::string, int>, Stock> stockroom;
    Region paths;
    Region waters;
    Region openings;
    Region reserved;
    Region underfoot;
    /// Where nothing solid stands within a step.
    Region steppedOn;
    Region taken;
};

} // namespace content
