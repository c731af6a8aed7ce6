/*
 * Turns the layout and theme of every stage into a registered scene builder, along with the
 * pictures and gallery props that go with them. RegisterStages loads all the layouts first,
 * because a stage's last picture comes from the park after it. When a scene is built, StageBuilder
 * adds ground, cast, managers, areas, facilities and upkeep in a fixed order. Each step reserves
 * the ground it needs with one shared Landscaper, which plants what is left at the very end. The
 * steps also share the list of area nodes, which has to be filled before anything is placed by
 * area.
 */
#include "content/stage/Stages.h"

#include <stdexcept>
#include <vector>

#include <fmt/core.h>

#include "content/characters/Cast.h"
#include "content/core/Core.h"
#include "content/facilities/StandingPad.h"
#include "content/progression/Pads.h"
#include "content/progression/StageProgression.h"
#include "content/stage/Ground.h"
#include "content/stage/Landscaper.h"
#include "content/stage/LessonSign.h"
#include "content/stage/SitePlan.h"
#include "content/ui/Hud.h"
#include "engine/core/PerRun.h"
#include "engine/navigation/NavVolume.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "game/characters/camera/CameraMovement.h"
#include "game/characters/camera/MainCamera.h"
#include "game/facilities/hub/Building.h"
#include "game/progression/pads/MoneyTrigger.h"

using namespace engine;
using namespace VELMODEV;

namespace content {
namespace {

// Width of the walkable way between the gate and the arrival point. The two ends of the visitors'
// spawn line are measured from it too.
constexpr float kApproachWidth = 2.8f;
/// From a worker's pad to where it rests.
constexpr float kRestDistance = 1.3f;
/// Walkers stay this far inside the boundary, clear of its fence.
constexpr float kFenceClearance = 0.15f;

// The walkable park is the boundary drawn in by the clearance and cut into triangles. Only the
// patch's corners are used, so its colour does not matter.
void AddWalkableGround(Node& root, const StageLayout& layout) {
    Node& ground = root.AddChild("Walkable");
    const Model park = Patch(Grown(layout.boundary, -kFenceClearance), kWhite);
    // Every three indices make one triangle and so one surface: 12 indices give 4 surfaces.
    for (std::size_t i = 0; i < park.indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) { return OnPlan(park.vertices[park.indices[i + n]].position); };
        ground.Add<NavSurface>(Footprint{{corner(0), corner(1), corner(2)}});
    }
    const Vec2 arrival = ArrivalPoint(layout);
    // One unit long, pointing from the gate to the arrival point. The strip starts a unit behind
    // the gate, so that it overlaps the park's ground, which stops short of the fence; without
    // that overlap a gap would part the two. It also runs a unit past the arrival point.
    const Vec2 overshoot = Normalized(arrival - layout.gate.at);
    ground.Add<NavSurface>(Footprint::Strip(layout.gate.at - overshoot, arrival + overshoot, kApproachWidth));
    // Its far end is round: the square corners of a dead end hold whoever walks into them aslant.
    ground.Add<NavSurface>(Footprint::Circle(kApproachWidth / 2, arrival + overshoot));
    for (const Outline& water : layout.waters) ground.Add<NavObstacle>(Footprint{water});
}

/// Builds one stage. What lies in an area is put under that area's node, so that it shows once the area is open.
class StageBuilder {
public:
    // Keeps references to all three arguments, so they must outlive the build.
    StageBuilder(Node& root, const StageLayout& layout, const Theme& theme)
        : root(root), layout(layout), theme(theme), landscaper(layout, theme) {}

    // The order matters. Facilities and upkeep look up area nodes, so AddAreas comes before them.
    // The sweep over the money pads needs every pad to exist, and Dress comes last because ground
    // reserved after it would already be planted.
    void Build() {
        root.AddChild("Sun").Add<Lighting>(theme.sun);
        AddGround(root, layout, theme);
        AddWalkableGround(root, layout);
        AddCast();
        AddManagers();
        AddAreas();
        AddFacilities();
        AddUpkeep();
        for (const Spot& lesson : layout.lessons) {
            AddLessonSign(root, OnGround(lesson.at), theme);
            landscaper.Reserve(lesson.at, kStandingRoom);
        }
        AddPlazaBoost(root, OnGround(layout.plazaBoost), theme);
        landscaper.Reserve(layout.plazaBoost, kStandingRoom);
        // Inactive pads are included, since a pad that shows up later needs clear ground as well.
        // A pad without a collider is skipped.
        for (const Ref<MoneyTrigger>& pad : root.GetAllInChildren<MoneyTrigger>(Include::Inactive)) {
            if (const Ref<Collider> volume = pad->GetNode().Get<Collider>()) ReserveStandingRoom(*volume);
        }
        landscaper.Dress(areaNodes);
    }

private:
    /// Keeps planting off the whole of what a player stands on in a volume, to the edge of the player's body.
    void ReserveStandingRoom(const Collider& volume) {
        const Shape shape = volume.WorldShape();
        if (shape.IsSphere()) {
            landscaper.ReserveUnderfoot(OnPlan(shape.center), shape.radius + kBodyRadius);
            return;
        }
        // A box is reserved by its four corners, turned with the volume and taken in order round
        // the edge so that the outline does not cross itself. Growing it by the body's radius
        // covers a player whose middle is just inside the edge.
        Outline corners;
        for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
            const Vec3 offset{corner.x * shape.halfSize.x, 0, corner.y * shape.halfSize.z};
            corners.push_back(OnPlan(shape.center + shape.rotation * offset));
        }
        landscaper.ReserveUnderfoot(Grown(corners, kBodyRadius));
    }

    /// How far a place by a worker's home is from the nearest thing that the layout puts on the ground: a plot, the
    /// staff room, a bin, a pickup, an area's pad, a sign, another worker's home or the fence.
    float RoomAround(Vec2 place, const StageLayout::WorkerHome& by) const {
        // The distance to the boundary counts as negative inside it, so the sign is turned to give
        // the room left before the fence. Each later distance can only lower the result.
        float room = -DistanceTo(layout.boundary, place);
        const auto keep = [&](float distance) { room = std::min(room, distance); };
        for (const StageLayout::Plot& plot : layout.plots) keep(DistanceTo(OutlineOf(plot), place));
        keep(DistanceTo(StaffRoomOutline(layout), place));
        std::vector<Vec2> points{layout.start, layout.plazaBoost};
        for (const Spot& bin : layout.bins) points.push_back(bin.at);
        for (const Spot& lesson : layout.lessons) points.push_back(lesson.at);
        for (const StageLayout::Area& area : layout.areas) points.insert(points.end(), {area.pad, area.sign});
        for (const StageLayout::WorkerHome& home : layout.workers) {
            // Homes are told apart by address, so `by` must be an element of layout.workers and
            // not a copy. A copy would count its own home as a neighbour and cap the room on both
            // sides.
            if (&home != &by) points.push_back(home.at);
        }
        points.insert(points.end(), layout.pickups.begin(), layout.pickups.end());
        for (const Vec2 point : points) keep(glm::distance(point, place));
        return room;
    }

    // Usable only after AddAreas has filled the list; an area number without a node raises an
    // exception.
    Node& AreaNodeAt(Vec2 place) const { return areaNodes.at(layout.AreaAt(place)); }

    void AddManagers() {
        // Grouped by area number, with 0 for the starting ground. This needs only the layout, so
        // it can run before the area nodes exist.
        PickupPoints pickups;
        for (const Vec2 place : layout.pickups) {
            pickups.at(layout.AreaAt(place)).push_back(OnGround(place));
            landscaper.Reserve(place, kStandingRoom / 2);
        }
        AddHud(root, theme);
        AddProgression(root, pickups);
        AddFacilityManagers(root);
    }

    void AddCast() {
        AddPlayer(root, OnGround(layout.start));
        landscaper.Reserve(layout.start, kStandingRoom);
        AddStageSound(root, AddCameraRig(root).GetNode());
        const Vec3 arrival = OnGround(ArrivalPoint(layout));
        // A quarter of the width to either side of the middle, 0.7 of 2.8, puts each end of the
        // spawn line in the centre of its own half of the way.
        const Vec3 lane = Euler(0, layout.gate.yaw, 0) * kRight * (kApproachWidth / 4);
        AddVisitorSpawner(root, arrival - lane, arrival + lane);
    }

    void AddAreas() {
        // Takes index 0, the number that AreaAt gives for the starting ground and outside.
        areaNodes.emplace_back(root.AddChild("Scenery"));
        for (const StageLayout::Area& area : layout.areas) {
            // The area's number is the size of the list before its node goes in: 1 for the first,
            // 2 for the second. That holds only if `open` is called once, before AddArea returns.
            // Both callbacks also refer to this builder, which is gone once the stage is built, so
            // they must not be kept for later.
            AddArea(root,
                    {.area = static_cast<Area>(areaNodes.size()),
                     .pad = OnGround(area.pad),
                     .sign = OnGround(area.sign),
                     .center = OnGround(area.center),
                     .closed = [&](Node& site) { landscaper.FenceOffBuildingSite(site, area); },
                     .open = [&](Node& scenery) { areaNodes.emplace_back(scenery); }},
                    theme);
            landscaper.Reserve(area.pad, kStandingRoom);
            landscaper.Reserve(area.sign, kStandingRoom);
        }
    }

    void AddFacilities() {
        for (const StageLayout::Plot& plot : layout.plots) {
            const Node& facility = AddFacility(root, RigPlotOf(plot, theme), theme);
            landscaper.Reserve(OutlineOf(plot));
            // Its pads, discs and the tray of its takings; the building itself stands on the plot.
            for (const Ref<Collider>& volume : facility.GetAllInChildren<Collider>(Include::Inactive)) {
                // Only triggers that are not bodies count, and neither the facility's own node nor
                // a building's does, as the plot's outline already covers those.
                const Node& owner = volume->GetNode();
                if (volume->isTrigger && !volume->isBody && &owner != &facility && !owner.Get<Building>())
                    ReserveStandingRoom(*volume);
            }
            // The main place gets neither a forecourt nor a vacant plot.
            if (plot.key == FacilityKeys::MainPlace) continue;

            if (const Outline forecourt = ForecourtOf(plot); !forecourt.empty()) {
                ShowWhenBuilt(AddModel(root, "Forecourt", Paving({forecourt}, theme), kZero, {.castsShadow = false}),
                              plot.key);
                landscaper.Reserve(forecourt);
            }

            // The ground around the facility's pads, handed over with the vacant plot's outline so
            // that its planting can leave them clear. Inactive pads are not asked for here, unlike
            // in Build.
            Region pads;
            for (const Ref<MoneyTrigger>& pad : facility.GetAllInChildren<MoneyTrigger>()) {
                pads.Add(OnPlan(pad->GetNode().Position()), kPadRadius);
            }
            // Hangs under the area's node, so it shows only once the area is open, and is hidden
            // again when the facility is built.
            Node& lot = AreaNodeAt(plot.at).AddChild("Vacant plot");
            HideWhenBuilt(lot, plot.key);
            landscaper.PlantVacantPlot(lot, OutlineOf(plot), pads);
        }
    }

    void AddUpkeep() {
        AddStaffRoom(AreaNodeAt(layout.staffRoom.at), OnGround(layout.staffRoom.at), layout.staffRoom.yaw, theme);
        landscaper.Reserve(StaffRoomOutline(layout));
        // Bins are numbered from 0 in the layout's order, so reordering them in the layout changes
        // which number each one gets.
        for (int number = 0; const Spot& bin : layout.bins) {
            const Node& added = AddBin(AreaNodeAt(bin.at), number++, OnGround(bin.at), theme);
            landscaper.Reserve(bin.at, kStandingRoom);
            // The mat, which nothing may reach over, and the ground in front of it where a player who hides it stops,
            // to the edge of the body.
            const Bounds mat = added.Find("Mat")->Get<MeshRenderer>()->WorldBounds();
            const float radius = (mat.max.x - mat.min.x) / 2;
            landscaper.ReserveUnderfoot(OnPlan(added.Position()), radius);
            // Flat direction from the bin towards the camera, the opposite of the way the camera
            // looks.
            const Vec3 front = Flat(Euler(0, CameraMovement::kYaw, 0) * -kForward);
            // The circle's middle lies half of kInFront ahead of the bin. It therefore reaches
            // kInFront plus the mat's and the body's radius to the front, but only the two radii
            // to the back.
            landscaper.ReserveSteppedOn(OnPlan(added.Position() + front * (kInFront / 2)),
                                        radius + kInFront / 2 + kBodyRadius);
        }
        for (const StageLayout::WorkerHome& home : layout.workers) {
            const Vec3 restOffset = Euler(0, home.yaw, 0) * kForward * kRestDistance;
            // One pad's step to the right as the camera sees it, whichever way the worker's home
            // faces.
            const Vec2 right = OnPlan(Euler(0, CameraMovement::kYaw, 0) * kRight * kPadsAcross);
            // The layout counts slots from 1 and the game from 0. The paired pad goes to the side
            // with more room: with 2.5 on the left and 1.8 on the right it goes left, and a tie
            // goes right.
            AddWorkerSlot(root,
                          {.type = home.type,
                           .slot = static_cast<WorkCount>(home.slot - 1),
                           .position = OnGround(home.at),
                           .homeOffset = restOffset,
                           .pairedOnTheLeft = RoomAround(home.at - right, home) > RoomAround(home.at + right, home)});
            landscaper.Reserve(home.at + OnPlan(restOffset), kStandingRoom / 2);
            landscaper.Reserve(home.at, kStandingRoom);
        }
    }

    Node& root;
    const StageLayout& layout;
    const Theme& theme;
    Landscaper landscaper;
    // Indexed by area number; AddAreas fills it in order.
    std::vector<Ref<Node>> areaNodes;
};

/// The plot of the facility whose pad ("Rail01_Unlock", "Rail01_Lv2") that is.
const StageLayout::Plot& PlotOfPad(const StageLayout& layout, const std::string& padKey) {
    // Cuts at the last underscore, so "Rail01_Lv2" gives "Rail01". A key without one is kept
    // whole.
    const std::string facility = padKey.substr(0, padKey.rfind('_'));
    for (const StageLayout::Plot& plot : layout.plots) {
        if (NameOf(plot.key) == facility) return plot;
    }
    throw std::invalid_argument("No plot of the park is built by the pad " + padKey);
}

/// `next` is the park that the last level opens, if any.
void RegisterPictures(const StageLayout& layout, const Theme& theme, const StageLayout* next, const Theme* nextTheme) {
    RegisterBinPicture(theme);
    for (const StageLayout::Plot& plot : layout.plots) RegisterFacilitySprites(RigPlotOf(plot, theme), theme);
    // The first prize belongs to level 2, hence i + 2 in the name. With three prizes and a next
    // park, levels 2 and 3 show this park's pads unless they say kNextPark, and level 4 shows the
    // last prize of the next park, whose list must not be empty.
    for (std::size_t i = 0; i < layout.prizes.size(); ++i) {
        // The last level opens the next park, and shows its pride; the last park's shows its own.
        const bool nextPark = next && (i + 1 == layout.prizes.size() || layout.prizes[i] == kNextPark);
        const StageLayout& park = nextPark ? *next : layout;
        // The pictured facility wears the theme of its own park, so `nextTheme` must be given
        // whenever `next` is.
        const Theme& look = nextPark ? *nextTheme : theme;
        const std::string& pad = nextPark ? next->prizes.back() : layout.prizes[i];
        RegisterPadPortrait(fmt::format("NextAttraction_Level{}", i + 2), RigPlotOf(PlotOfPad(park, pad), look), pad,
                            look, theme);
    }
}

} // namespace

void RegisterStages() {
    std::vector<StageLayout> layouts;
    layouts.reserve(kStageCount);
    // All are loaded before the second loop takes pointers into the vector, as growing it later
    // could move them. A layout that fails to parse ends the registration here.
    for (int index = 0; index < kStageCount; ++index) layouts.push_back(StageLayout::Load(ThemeOf(index).stage));
    for (int index = 0; index < kStageCount; ++index) {
        const Theme& theme = ThemeOf(index);
        const StageLayout& layout = layouts.at(static_cast<std::size_t>(index));
        const bool last = index + 1 == kStageCount;
        RegisterPictures(layout, theme, last ? nullptr : &layouts.at(static_cast<std::size_t>(index) + 1),
                         last ? nullptr : &ThemeOf(index + 1));
        // The builder keeps its own copy of the layout, because the vector is gone by the time a
        // scene is built. The theme is held by reference and has to live on.
        CurrentScene().Register(NameOf(theme.stage),
                                [layout, &theme](Node& root) { StageBuilder(root, layout, theme).Build(); });
        for (const auto& [name, make] : AllProps()) {
            PerRun<Templates>().Add(fmt::format("Gallery/Props/{}/{}", NameOf(theme.stage), name),
                                    [make, &theme](Node& node) { AddProp(node, make, theme); });
        }
    }
}

} // namespace content
