#pragma once

#include "engine/scene/Node.h"
#include "game/ui/Fwd.h"

namespace VELMODEV::Component::UI {

/// Anchors its rectangle to the part of the screen that is clear of notches, once, when it is created.
class SafeArea : public engine::Component {
private:
    void OnCreate() override;
};

} // namespace VELMODEV::Component::UI
