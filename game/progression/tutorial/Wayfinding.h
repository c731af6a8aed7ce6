#pragma once

#include <span>
#include <vector>

#include "engine/scene/Node.h"

namespace VELMODEV {

/// The corners of the walk from where the player stands to a place, along the ground that the player walks and round
/// whatever stands in the way: the first where the player stands, the last where the ground comes nearest the place.
/// Two where the straight line between them can be walked; empty where there is no such ground.
std::vector<engine::Vec3> WayFromPlayer(engine::Vec3 place);

/// The same from another place, for the player: as the player would walk it from there.
std::vector<engine::Vec3> WayBetween(engine::Vec3 from, engine::Vec3 place);

/// How far the player has to walk to a place: along the ground that can be walked, round whatever stands in the way,
/// or straight where there is no such ground. Never more than the walk measured a moment ago and the way the player has
/// come since, so that a step does not make a place seem many metres further off.
float WalkFromPlayer(engine::Vec3 place);

/// The same walk between two places, as the player would walk it.
float WalkBetween(engine::Vec3 from, engine::Vec3 to);

/// Of the places on active nodes, the one that the player reaches soonest. The place already chosen, if it is one of
/// them, stays chosen until another is clearly nearer, so that two nearly equal ones do not take turns.
engine::Ref<engine::Node> SoonestReached(std::span<const engine::Ref<engine::Node>> places,
                                         const engine::Ref<engine::Node>& chosen = nullptr);

} // namespace VELMODEV
