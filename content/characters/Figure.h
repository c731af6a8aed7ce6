#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/characters/Poses.h"
#include "content/characters/Wardrobe.h"

namespace content {

/// Makes `root` a jointed figure about 1.2 high that faces +z, with an animator and a CharacterModel. Figures of one
/// `name` share their meshes, so `makeLook` runs once.
///
/// The joints are "Hips", and below it "Leg_L", "Leg_R" and "Body", which carries "Arm_L", "Arm_R" and "Skull".
void BuildFigure(engine::Node& root, const std::string& name, Role role,
                 const std::function<wardrobe::Look()>& makeLook, float scale = 1);

/// Has a node of a figure show only while the figure is in one of these poses: a tool, a vehicle.
void ShowInPoses(engine::Node& figure, engine::Node& prop, std::vector<std::string> poses);

} // namespace content
