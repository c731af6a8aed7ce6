#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

/// Makes a node's rectangle clickable. The node and its descendants darken while it is pressed.
class Button : public Component, public PointerHandler {
public:
    Event<> onClick;
    /// A button that is not interactable looks faded, and still keeps the pointer from what is behind it.
    bool interactable = true;
    /// Optional: a descendant that squashes under the finger and springs back. The button owns its scale.
    Ref<Node> face;
    Color pressedTint{0.88f, 0.88f, 0.92f, 1};
    Color disabledTint{0.72f, 0.72f, 0.78f, 0.85f};
    /// While a press on it would take nothing yet, as on a card that is still coming up.
    Color settlingTint{0.72f, 0.72f, 0.78f, 0.85f};

    bool IsPressed() const { return pressed; }
    Color Tint() const;

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerClick(const Pointer& pointer) override;

private:
    void OnDisable() override;

    tween::Tween squash;
    bool pressed = false;
};

} // namespace engine::ui
