#pragma once

#include <string>
#include <typeinfo>

#include "engine/scene/Component.h"

// Notes for an editor's display. None of them does anything in the game.
namespace VELMODEV {

/// Marks a point to be shown with a handle.
struct Gizmo {};

/// Gives a field another label, or labels a list's entries with the members of an enumeration.
struct NameAs {
    std::string label;
    const std::type_info* type = nullptr;
};

/// Shows a number as a slider with notches.
struct RangeStep {
    float min = 0;
    float max = 0;
    float step = 0;
};

class UIState : public engine::Component {
public:
    engine::Ref<engine::Node> logScroller;
};

class InputSystemWarning : public engine::Component {};

} // namespace VELMODEV
