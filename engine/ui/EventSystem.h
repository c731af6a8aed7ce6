#pragma once

#include <vector>

#include "engine/ui/Canvas.h"

namespace engine::ui {

/// The switch for pointer input: it reaches a canvas only while one of these is enabled, or the canvas has its own.
class EventSystem : public Component {
public:
    static bool AnyEnabled();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The touchable widgets under a screen point, front first, on the canvases that take input now.
std::vector<Ref<Node>> HitsAt(Vec2 screenPoint);
/// The frontmost of them, or none: what a press there drags.
Ref<Node> HitAt(Vec2 screenPoint);
/// The frontmost touchable widget that a tap there meets, also under a group that lets the pointer through but takes
/// taps; or none.
Ref<Node> TapHitAt(Vec2 screenPoint);
/// The frontmost of them on one canvas, or none: a walk of that canvas alone, and only as far as the first.
Ref<Node> HitOn(const Canvas& canvas, Vec2 screenPoint);
/// The node whose handlers a tap there would reach, or none.
Ref<Node> TapTargetAt(Vec2 screenPoint);

/// The nearest node, from this one up to its canvas, with an enabled component that is a Handler; or none.
template <class Handler>
Ref<Node> NearestWith(Ref<Node> node) {
    for (; node; node = node->Get<Canvas>() ? nullptr : node->Parent()) {
        for (int i = 0; i < node->ComponentCount(); ++i) {
            const Component& component = node->ComponentAt(i);
            if (component.IsLive() && dynamic_cast<const Handler*>(&component)) return node;
        }
    }
    return nullptr;
}

} // namespace engine::ui
