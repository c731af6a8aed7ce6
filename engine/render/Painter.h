#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace engine {

enum class Placement {
    /// In the world, hidden by whatever stands in front.
    World,
    /// In the world, but over every mesh.
    WorldOnTop,
    /// On the screen, over the world; drawn with or without a camera.
    Overlay,
};

/// A component that shows flat triangles: a canvas, a sprite, particles.
class Painter : public Component {
public:
    Placement placement = Placement::World;
    /// Painters of one placement paint by rising order; within one order from far to near, overlays as they were
    /// enabled.
    int sortOrder = 0;

    /// Called for every view that may show it, and never in a run that does not draw. `eye` is the rotation of the
    /// view.
    virtual void Paint(DrawList& list, const Quat& eye) const = 0;
    /// A painter in the world is skipped when nothing within this distance of its node is in view.
    virtual float Reach() const { return 3; }

protected:
    /// An override calls these.
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
