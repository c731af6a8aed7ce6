#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "game/characters/Fwd.h"
#include "game/facilities/TrashType.h"

namespace VELMODEV {

/// An instance of a pool template, already active.
engine::Node& TakeFromPool(const std::string& name);
/// Shows a pooled effect at a place for two seconds, with only its first child switched on.
engine::Node& ShowEffect(const std::string& name, engine::Vec3 position);

/// Makes `node` a child of `slot`, at its origin and unrotated. Its scale stays as it was.
void PlaceIn(engine::Node& node, engine::Node& slot);
/// Grows a newly made item from nothing.
void GrowIn(engine::Node& item, engine::Vec3 scale = engine::kOne);
/// Lays a loose towel on the first of the points that has nothing on it; none when all are taken.
engine::Ref<Trashes> DropTowel(const std::string& poolName, const std::vector<engine::Ref<engine::Node>>& points,
                               engine::Vec3 soundPosition);
/// Returns the items to the pool and empties the list.
void ReturnAllToPool(std::vector<engine::Ref<Trashes>>& items);
/// Moves the newest item of a counter or pad onto the player's stack.
void HandTopToPlayer(std::vector<engine::Ref<Trashes>>& stack, TrashType kind);

} // namespace VELMODEV
