#pragma once

#include "engine/scene/Node.h"

// Templates that hold all their looks as children, of which one is shown.
namespace VELMODEV {

/// An index that no child has hides them all.
void ShowOnlyChild(const engine::Node& parent, int index);
/// For a template with one child per stage.
void ShowStageLook(const engine::Node& parent);

} // namespace VELMODEV
