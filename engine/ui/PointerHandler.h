#pragma once

#include <limits>

#include "engine/core/Math.h"

namespace engine::ui {

/// A finger or the mouse, in pixels from the bottom left of the screen.
struct Pointer {
    int id = 0;
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta; ///< Since its previous event.
    /// Real seconds between its latest event and the beginning of the frame that handles it. Where the host cannot
    /// tell, infinite: the event counts as having come with the frame before.
    float age = std::numeric_limits<float>::infinity();
};

/// A second base for a component that answers the pointer; it makes the node's whole rectangle touchable. A press goes
/// to the handlers of the nearest node, from the one touched upwards, that has any.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(const Pointer& /*pointer*/) {}
    /// Follows every press, even if the widget has been hidden meanwhile.
    virtual void OnPointerUp(const Pointer& /*pointer*/) {}
    /// Released over the widget that was pressed, with no drag in between.
    virtual void OnPointerClick(const Pointer& /*pointer*/) {}
    /// A pointer that is down came over the widget or one of its descendants. There is no hovering.
    virtual void OnPointerEnter(const Pointer& /*pointer*/) {}
    virtual void OnPointerExit(const Pointer& /*pointer*/) {}
};

/// How far a pointer moves before it drags, in canvas units, unless the handler it went down on says otherwise.
inline constexpr float kDragThreshold = 20;

/// A handler that also takes drags, those that begin on its descendants too: their press then ends without a click.
class DragHandler : public PointerHandler {
public:
    /// How far, in canvas units, a pointer that went down on this handler itself moves before it drags. One that went
    /// down on something under it that takes presses of its own, such as a button, moves the usual threshold, so that
    /// a tap that trembles a little still clicks.
    virtual float DragThreshold() const { return kDragThreshold; }
    virtual void OnBeginDrag(const Pointer& /*pointer*/) {}
    /// For every move, beginning with the one that passed the threshold.
    virtual void OnDrag(const Pointer& /*pointer*/) {}
    virtual void OnEndDrag(const Pointer& /*pointer*/) {}
};

} // namespace engine::ui
