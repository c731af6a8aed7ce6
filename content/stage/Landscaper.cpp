/*
 * Dresses the park by trying candidate places and testing each against Regions of paths, water,
 * reserved ground and ground already taken. Dress works from the most binding things to the least:
 * the gate and placed props, the fence, path edging, then trees, shrubs, cover and water plants.
 * What is planted marks its ground as taken, so earlier steps get first pick. Every random choice
 * comes from one seeded dice, so adding, removing or reordering a draw changes what follows it.
 * Ground has to be reserved before Dress runs, since places are tested as they come up.
 */
#include "content/stage/Landscaper.h"

#include <algorithm>
#include <cmath>

#include "content/stage/Ground.h"
#include "engine/navigation/NavVolume.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticScenery.h"

using namespace engine;

namespace content {
namespace {

// Each variant of a kind is built once and then shared, so a larger number buys variety with more
// meshes.
constexpr int kVariants = 6;
/// Far enough to fill a wide window from any corner of the park.
constexpr float kWoodsMargin = 17;
constexpr float kShrubMargin = 9;
constexpr float kCoverMargin = 6;
// A fence panel is left out when its middle lies nearer the gate than this, which opens a gap
// about 4 wide.
constexpr float kGateOpening = 2;
// Free ground between a piece of edging and whatever has been planted before it: with a radius of
// 0.3, nothing taken may lie within 0.85 of its middle.
constexpr float kEdgingGap = 0.55f;
/// How far the leaves and petals of low planting spread past its radius, which a pad on a vacant plot keeps clear of.
constexpr float kLeafSpread = 0.2f;
/// A step: whatever walkers must go round stands at least this far off the ground that the player stands on, so that
/// nobody who walks up to a pad is stopped short of it or sent round.
constexpr float kStep = 1;
/// The narrowest way that a walker takes between a solid prop and whatever else it must go round: a body's width and
/// some slack.
constexpr float kWayBy = 0.9f;
/// Scattered planting varies this much in size.
constexpr float kLeastScale = 0.85f;
constexpr float kMostScale = 1.15f;
/// Planting this low, grass and flowers, leaves an opening open.
constexpr float kGrassHigh = 0.3f;
/// The ground that a unit of height hides from the camera.
constexpr Vec2 kHiddenPerHeight{0.75f, 0.75f};

/// The yaw at which a thing's front faces along a direction.
float YawFacing(Vec2 direction) { return glm::degrees(std::atan2(-direction.x, -direction.y)); }

// Gives a node one StaticScenery on first use and hands back the same one afterwards, so all
// meshes put under that node share it.
StaticScenery& SceneryOf(Node& node) {
    const Ref<StaticScenery> scenery = node.Get<StaticScenery>();
    return scenery ? *scenery : node.Add<StaticScenery>();
}

} // namespace

// The layout and theme are kept by reference and must outlive the Landscaper. The seed fixes the
// dice, so the same layout and the same calls in the same order give the same park.
Landscaper::Landscaper(const StageLayout& layout, const Theme& theme)
    : layout(layout),
      theme(theme),
      dice(layout.seed),
      paths(layout.paths),
      waters(layout.waters),
      openings(layout.openings) {}

// The list needs one node more than the layout has areas, because AreaAt gives 0 for the starting
// ground and i + 1 for area i. A node that is missing makes the lookup in Plant throw.
void Landscaper::Dress(std::vector<Ref<Node>> parents) {
    areaNodes = std::move(parents);
    // The gate and the placed props go in without any test for room, but they mark their ground,
    // so all later planting keeps clear of them.
    Plant(Take(layout.gate.kind), layout.gate, layout.gate.scale);
    for (const StageLayout::PlacedProp& placed : layout.props) Plant(Take(placed.kind), placed, placed.scale);
    // The whole fence hangs under the starting ground's node, whichever area a stretch of it
    // borders.
    RunFence(areaNodes.front(), layout.fence, layout.boundary,
             [this](Vec2 place) { return glm::distance(place, layout.gate.at) < kGateOpening; });
    EdgePaths();

    // The scale is drawn only after this test, so the reach is taken at the largest scale: a reach
    // of 2 is tested as 2.3.
    const auto hasRoom = [this](Vec2 place, const Stock& stock) {
        return HasRoom(place, stock.prop.radius, stock.reach * kMostScale);
    };
    const auto hidesNothing = [&](Vec2 place, const Stock& stock) {
        return hasRoom(place, stock) && !WouldHideSomething(place, stock.height);
    };
    // The negative radius asks for depth: a plant of radius 0.5 needs its middle more than 0.7
    // inside the water's edge.
    const auto floats = [this](Vec2 place, const Stock& stock) {
        return waters.Touches(place, -stock.prop.radius - 0.2f) && !taken.Touches(place, stock.prop.radius) &&
               !paths.Touches(place, stock.prop.radius) && !underfoot.Touches(place, stock.reach * kMostScale);
    };
    // Trees choose first and on the widest grid. Trees and shrubs must also leave the view free,
    // while cover needs only room.
    Scatter(layout.planting.trees, 2.4f, kWoodsMargin, hidesNothing);
    Scatter(layout.planting.shrubs, 1.5f, kShrubMargin, hidesNothing);
    Scatter(layout.planting.cover, 1.0f, kCoverMargin, hasRoom);
    Scatter(layout.planting.water, 1.5f, kShrubMargin, floats);
}

// Walks round the plot's edge and moves each candidate up to 3.2 inwards. It keeps its own record
// of what it planted and leaves `taken` alone, so plots do not affect the planting of the park.
void Landscaper::PlantVacantPlot(Node& parent, const Outline& plot, const Region& keepClear) {
    Region planted;
    for (const EdgePoint& edge : AlongEdge(plot, 0.3f)) {
        const auto& kinds = dice.Value() < 0.2f ? layout.planting.shrubs : layout.planting.cover;
        if (kinds.empty()) continue;
        const Stock& stock = Take(dice.Pick(kinds));
        const Vec2 place = edge.place - edge.outwards * dice.Range(0.0f, 3.2f);
        const float radius = stock.prop.radius;
        const bool fits = DistanceTo(plot, place) < 0 && !planted.Touches(place, radius + 0.25f) &&
                          !paths.Touches(place, radius + 0.2f) && !keepClear.Touches(place, radius + kLeafSpread);
        // Put would add an obstacle for a solid radius or a footprint, and walkers must be able to
        // cross a vacant plot.
        if (!fits || stock.prop.solidRadius > 0 || !stock.prop.footprint.empty()) continue;
        planted.Add(place, radius);
        Put(parent, stock, {place, dice.Range(0.0f, 90.0f)});
    }
}

// The obstacle covers the whole outline, so the barriers and clutter are only for show and gaps
// between them let nobody in.
void Landscaper::FenceOffBuildingSite(Node& parent, const StageLayout::Area& area) {
    // TrafficCone is listed twice so that it comes up more often than the others.
    static const std::vector<std::string> kClutter{"Crates",      "SandHeap",    "Pipes", "Planks",
                                                   "TrafficCone", "TrafficCone", "Digger"};
    AddModel(parent, "Earth", BareEarth(area.outline, theme), kZero, {.castsShadow = false});
    parent.Add<NavObstacle>(Footprint{area.outline});
    // Panels that would stand on the park's boundary, or less than 0.3 inside it, are left out,
    // since the park's own fence runs there.
    RunFence(parent, "Barrier", area.outline,
             [this](Vec2 place) { return DistanceTo(layout.boundary, place) > -0.3f; });

    Region cluttered;
    for (const EdgePoint& edge : AlongEdge(area.outline, 0.6f)) {
        const Stock& stock = Take(dice.Pick(kClutter));
        const Vec2 place = edge.place - edge.outwards * dice.Range(0.8f, 7.0f);
        const float radius = stock.prop.radius;
        // Keeps the whole disc inside the area with 0.3 to spare: a radius of 0.5 needs a place at
        // least 0.8 in from the edge.
        if (DistanceTo(area.outline, place) > -radius - 0.3f || cluttered.Touches(place, radius + 0.8f)) continue;
        cluttered.Add(place, radius);
        Put(parent, stock, {place, dice.Range(0.0f, 360.0f)});
    }
}

// Draws a variant on every call and builds it the first time it comes up. The reference stays good
// while further kinds are taken, because a std::map does not move its entries.
const Landscaper::Stock& Landscaper::Take(const std::string& kind) {
    const int variant = dice.Range(0, kVariants);
    const auto [entry, isNew] = stockroom.try_emplace({kind, variant});
    if (isNew) {
        // The prop gets dice of its own from a single draw, so however many numbers its builder
        // uses, the park's sequence moves on by one.
        Random propDice(dice.Next());
        Prop prop = AllProps().at(kind)(theme, propDice);
        float reach = 0;
        for (const Vertex& vertex : prop.model.vertices) reach = std::max(reach, glm::length(OnPlan(vertex.position)));
        entry->second = {.mesh = prop.model.Empty() ? nullptr : prop.model.ToMesh(),
                         .height = prop.model.GetBounds().max.y,
                         .reach = reach};
        // Moved in last, because the mesh, height and reach above are all read from it.
        entry->second.prop = std::move(prop);
    }
    return entry->second;
}

// Adds the still mesh to the parent's scenery, a node of its own for anything that moves, and an
// obstacle if the prop is solid. It does not mark the ground as taken; Plant does that.
void Landscaper::Put(Node& parent, const Stock& stock, const Spot& spot, float scale) {
    const Quat turn = Euler(0, spot.yaw, 0);
    if (stock.mesh) SceneryOf(parent).Add(stock.mesh, Compose(OnGround(spot.at), turn, Vec3{scale}));
    if (stock.prop.liven) {
        Node& moving = parent.AddChild("Prop", OnGround(spot.at)).SetLocalRotation(turn).SetLocalScale(scale);
        stock.prop.liven(moving);
    }
    // On or beyond the boundary a prop is only something to look at, so it gets no obstacle.
    if (DistanceTo(layout.boundary, spot.at) >= 0) return;
    if (!stock.prop.footprint.empty()) {
        Footprint solid;
        // Each corner is turned, scaled and then moved: at yaw 0 and scale 2, corner (1, 0) of a
        // prop at (5, 5) lands on (7, 5).
        for (const Vec2 corner : stock.prop.footprint)
            solid.corners.push_back(spot.at + OnPlan(turn * Vec3{corner.x, 0, corner.y}) * scale);
        parent.Add<NavObstacle>(std::move(solid));
    } else if (stock.prop.solidRadius > 0) {
        parent.Add<NavObstacle>(Footprint::Circle(stock.prop.solidRadius * scale, spot.at));
    }
}

void Landscaper::Plant(const Stock& stock, const Spot& spot, float scale) {
    Put(areaNodes.at(layout.AreaAt(spot.at)), stock, spot, scale);
    taken.Add(spot.at, stock.prop.radius * scale);
}

void Landscaper::PlantOutsideOpenings(const Stock& stock, const Spot& spot, float scale) {
    // The scale counts: grass 0.28 high passes at scale 1, but at 1.15 it is 0.322 high and is
    // kept out of an opening. Both branches take the same disc of ground.
    if (stock.height * scale > kGrassHigh && openings.Touches(spot.at, stock.reach * scale))
        taken.Add(spot.at, stock.prop.radius * scale);
    else
        Plant(stock, spot, scale);
}

// The fractions let neighbours overlap a little. A prop of radius 1 needs 0.75 to a path, 0.85 to
// water and 0.8 to the boundary on either side, and may stand 1.8 from another of its size.
// Reserved ground gets the full radius, and ground underfoot the full reach.
bool Landscaper::HasRoom(Vec2 place, float radius, float reach) const {
    // The distance counts from both sides of the edge, so a prop may stand inside or outside an
    // area but not across its border.
    const auto straddles = [&](const StageLayout::Area& area) {
        return std::abs(DistanceTo(area.outline, place)) < radius * 0.6f;
    };
    return !reserved.Touches(place, radius) && !underfoot.Touches(place, reach) &&
           !paths.Touches(place, radius * 0.6f + 0.15f) && !waters.Touches(place, radius * 0.6f + 0.25f) &&
           std::abs(DistanceTo(layout.boundary, place)) > radius * 0.8f &&
           std::ranges::none_of(layout.areas, straddles) && !taken.Touches(place, radius * 0.8f);
}

bool Landscaper::CrowdsAPad(Vec2 place, const Stock& stock, float scale) const {
    // A solid radius of 0.3 at scale 1 must stay 1.3 away from any ground that is stepped on;
    // props without one pass.
    return stock.prop.solidRadius > 0 && steppedOn.Touches(place, stock.prop.solidRadius * scale + kStep);
}

bool Landscaper::NarrowsAWay(Vec2 place, const Stock& stock, float scale) const {
    const float solid = stock.prop.solidRadius * scale;
    if (solid <= 0) return false;
    // Positive inside the park. Beyond the fence nobody walks, so the fence test applies only to
    // positive distances. A solid radius of 0.4 then needs 1.3 to the fence.
    const float fromFence = -DistanceTo(layout.boundary, place);
    return (fromFence > 0 && fromFence < solid + kWayBy) || waters.Touches(place, solid + kWayBy) ||
           reserved.Touches(place, solid + kWayBy);
}

// Samples three points of the strip that the prop hides. At height 4 they lie 1.35, 2.25 and 3
// further along both x and z. Anything up to 1 high counts as hiding nothing.
bool Landscaper::WouldHideSomething(Vec2 place, float height) const {
    return std::ranges::any_of(std::array{0.45f, 0.75f, 1.0f}, [&](float part) {
        const Vec2 behind = place + kHiddenPerHeight * (height * part);
        return height > 1 && (paths.Touches(behind) || reserved.Touches(behind, 0.3f));
    });
}

void Landscaper::RunFence(Node& parent, const std::string& kind, const Outline& outline,
                          const std::function<bool(Vec2)>& skip) {
    Vec2 from = outline.back();
    for (const Vec2 to : outline) {
        const Vec2 side = to - from;
        // Each side is cut into panels about 1 long, which are then stretched to fill it: a side
        // of 4.6 gets 5 panels of 0.92. A very short side still gets one.
        const int count = std::max(Truncate(std::round(glm::length(side))), 1);
        const Vec2 step = side / static_cast<float>(count);
        // The fronts face outwards if the outline runs anticlockwise.
        const Quat turn = Euler(0, YawFacing({side.y, -side.x}), 0);
        for (int i = 0; i < count; ++i) {
            const Vec2 place = from + step * (static_cast<float>(i) + 0.5f);
            // Take is called only for panels that are kept, so a skipped one uses no dice. Only
            // the mesh is placed: no obstacle is added and no ground is taken.
            if (!skip(place))
                SceneryOf(parent).Add(Take(kind).mesh, Compose(OnGround(place), turn, {glm::length(step), 1, 1}));
        }
        from = to;
    }
}

void Landscaper::EdgePaths() {
    const auto& kinds = layout.planting.edging;
    if (kinds.empty()) return;
    // Moves on only when a piece is planted, so the kinds alternate evenly however many places are
    // refused, and the turn carries over from one path to the next.
    std::size_t next = 0;
    for (const Outline& path : layout.paths) {
        for (const EdgePoint& edge : AlongEdge(path, 0.3f)) {
            const Stock& stock = Take(kinds[next % kinds.size()]);
            const float radius = stock.prop.radius;
            // Stands just beyond the clearance that HasRoom asks of paths: a radius of 0.5 puts it
            // 0.55 out, where 0.45 is needed.
            const Vec2 place = edge.place + edge.outwards * (radius * 0.6f + 0.25f);
            if (!HasRoom(place, radius, stock.reach) || CrowdsAPad(place, stock) ||
                taken.Touches(place, radius + kEdgingGap))
                continue;
            // Long things, such as bunting, reach out along the path well beyond their radius.
            const Vec2 toEnd = Vec2{edge.outwards.y, -edge.outwards.x} * stock.prop.model.GetBounds().max.x;
            // Tests one end as a bare point, and also the ground that half the prop's height hides
            // behind it. One length serves both ends, so the model should reach equally far each
            // way along x.
            const auto isInTheWay = [&](Vec2 end) {
                return !HasRoom(end, 0) || reserved.Touches(end + kHiddenPerHeight * (stock.height / 2));
            };
            if (isInTheWay(place + toEnd) || isInTheWay(place - toEnd)) continue;
            PlantOutsideOpenings(stock, {place, YawFacing(-edge.outwards)});
            ++next;
        }
    }
}

void Landscaper::Scatter(const std::vector<std::string>& kinds, float spacing, float margin,
                         const std::function<bool(Vec2, const Stock&)>& fits) {
    if (kinds.empty()) return;
    // The grid is square and covers the boundary's farthest coordinate plus the margin: a reach of
    // 20 with margin 17 and spacing 2.4 gives 15 steps each way from the middle.
    const int count = Truncate((layout.Reach() + margin) / spacing);
    for (int z = -count; z <= count; ++z) {
        for (int x = -count; x <= count; ++x) {
            // The shift stays under half a cell, so neighbouring points cannot swap or meet.
            const Vec2 place = (Vec2{x, z} + dice.InsideUnitCircle() * 0.45f) * spacing;
            // Kind, variant and yaw are drawn before any test, so these draws are made for refused
            // places too.
            const Stock& stock = Take(dice.Pick(kinds));
            // Fronts stay towards the camera, give or take.
            const Spot spot{place, dice.Range(-20.0f, 110.0f)};
            if (DistanceTo(layout.boundary, place) >= margin || !fits(place, stock)) continue;
            // What would stand in the way of a pad is left out, and the rest of the planting stays where it was.
            const float scale = dice.Range(kLeastScale, kMostScale);
            if (!CrowdsAPad(place, stock, scale) && !NarrowsAWay(place, stock, scale))
                PlantOutsideOpenings(stock, spot, scale);
        }
    }
}

} // namespace content
