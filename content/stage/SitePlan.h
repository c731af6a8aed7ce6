#pragma once

#include "content/facilities/Facilities.h"
#include "content/stage/StageLayout.h"

// The ground that the things of a layout take up.
namespace content {

/// Room for a pad and whoever stands by it.
inline constexpr float kStandingRoom = 1.1f;

FacilityPlot RigPlotOf(const StageLayout::Plot& plot, const Theme& theme);
Outline OutlineOf(const StageLayout::Plot& plot);
Outline StaffRoomOutline(const StageLayout& layout);
/// The paving in front of a plot, where its line and pads are; empty for the main place.
Outline ForecourtOf(const StageLayout::Plot& plot);
/// Where visitors appear and vanish, out of sight beyond the gate.
engine::Vec2 ArrivalPoint(const StageLayout& layout);

} // namespace content
