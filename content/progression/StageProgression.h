#pragma once

#include <array>
#include <vector>

#include "content/kit/Theme.h"
#include "engine/scene/Node.h"

// What a stage needs in order to be played through, besides its facilities' and workers' pads.
namespace content {

/// Where pickups may stand: on the starting ground (five places or more), then in each area.
using PickupPoints = std::array<std::vector<engine::Vec3>, 4>;

/// The managers of the unlock graph, the tutorial and the rewards, and the "End" pad. Once per stage, at the origin.
void AddProgression(engine::Node& root, const PickupPoints& pickups);

struct AreaPlan {
    VELMODEV::Area area = VELMODEV::Area::None;
    /// Of its pad, on ground that is open before it.
    engine::Vec3 pad;
    /// Of its lock sign, there too, where the pad appears or a step from it.
    engine::Vec3 sign;
    /// What the camera shows when it opens.
    engine::Vec3 center;
    /// What stands there until the pad is paid, navigation obstacles included, and what stands there afterwards.
    engine::Builder closed;
    engine::Builder open;
};

/// The sign takes its star level from the stage's trigger table.
void AddArea(engine::Node& parent, const AreaPlan& plan, const Theme& theme);

/// The pad and panel of the income boost. Once per stage; it appears when the first ride is built.
void AddPlazaBoost(engine::Node& parent, engine::Vec3 position, const Theme& theme);

/// Makes a node, which must start active, appear or go when a facility is built.
void ShowWhenBuilt(engine::Node& node, VELMODEV::FacilityKeys facility);
void HideWhenBuilt(engine::Node& node, VELMODEV::FacilityKeys facility);

/// The pooled popups, arrows, stars and pickups.
void RegisterProgression();

} // namespace content
