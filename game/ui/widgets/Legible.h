#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace VELMODEV::Component::UI {

/// Something written in the park that the player must read to play: what a pad offers, a lock sign and what opens it,
/// and every `WorldFigure`. What the player carries over the head gives way to it on the screen.
class Legible : public engine::Component {
public:
    /// Whether anything that must be read is drawn now where `box` lies on the screen.
    static bool AnyUnder(const engine::Rect& box);

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace VELMODEV::Component::UI
