/*
 * Turns a plot's key, place and yaw into ground in world coordinates: its outline, the paving
 * before it and the data that its facility is built from. Shapes are laid out in the plot's own
 * frame, with the front towards negative y, and then turned and moved. The main place is the
 * exception throughout, as a round landmark without a forecourt.
 */
#include "content/stage/SitePlan.h"

#include "content/props/Prop.h"
#include "content/stage/Region.h"
#include "engine/navigation/NavVolume.h"

using namespace engine;
using VELMODEV::FacilityKeys;

namespace content {
namespace {

constexpr float kApproachLength = 7;
constexpr float kForecourtDepth = 2.8f;
/// A forecourt reaches a little way into the path before it, so that the two merge.
constexpr float kForecourtLap = 0.7f;

Outline Placed(Rect ground, const Spot& spot) {
    return Moved(Footprint::Box(ground.size, ground.Center()).corners, spot.at, spot.yaw);
}

Rect LocalGround(const StageLayout::Plot& plot) { return GroundOf({.key = plot.key, .family = plot.model}); }

} // namespace

FacilityPlot RigPlotOf(const StageLayout::Plot& plot, const Theme& theme) {
    FacilityPlot rig{.key = plot.key,
                     .position = OnGround(plot.at),
                     .yaw = plot.yaw,
                     .deckChair = plot.deckChair,
                     .litter = plot.litter};
    if (plot.key != FacilityKeys::MainPlace) {
        rig.family = plot.model;
        return rig;
    }
    // For the main place the model names a prop, not a family, and an unknown name throws. The
    // theme is held by reference, so it must outlive the plot.
    rig.landmark = [make = AllProps().at(plot.model), &theme](Node& node) { AddProp(node, make, theme); };
    return rig;
}

Outline OutlineOf(const StageLayout::Plot& plot) {
    const Rect ground = LocalGround(plot);
    return plot.key == FacilityKeys::MainPlace ? Moved(CircleOutline(ground.size.x / 2), plot.at)
                                               : Placed(ground, plot);
}

Outline StaffRoomOutline(const StageLayout& layout) { return Placed(kStaffRoomGround, layout.staffRoom); }

Outline ForecourtOf(const StageLayout::Plot& plot) {
    if (plot.key == FacilityKeys::MainPlace) return {};
    const Rect ground = LocalGround(plot);
    // Usually the paving runs from 0.7 before the front edge to 2.8 behind it, 3.5 in all. The
    // ticket office is paved right through, with 0.7 to spare at front and back.
    const float depth = plot.key == FacilityKeys::TicketOffice ? ground.size.y + kForecourtLap : kForecourtDepth;
    const Vec2 size{ground.size.x, depth + kForecourtLap};
    const Vec2 center{ground.Center().x, ground.min.y - kForecourtLap + size.y / 2};
    return Moved(Moved(RoundedRectOutline(size, 0.6f), center), plot.at, plot.yaw);
}

Vec2 ArrivalPoint(const StageLayout& layout) {
    return Moved({{0, -kApproachLength}}, layout.gate.at, layout.gate.yaw).front();
}

} // namespace content
