#pragma once

#include <limits>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

struct PointerEvent {
    enum class Phase {
        Down,
        Move,
        Up,
        Cancel, ///< A release that clicks nothing, as when the window loses the pointer.
    };

    Phase phase = Phase::Move;
    Vec2 position; ///< In pixels from the bottom left.
    int id = 0; ///< Tells fingers apart.
    /// How long before the frame that handles it the event came, in real seconds: see Pointer::age.
    float age = std::numeric_limits<float>::infinity();
};

/// On a card while it grows in to its size, scaled from nothing: the player sees it come up and aims at it, so a press
/// on one of its buttons is taken where the button is drawn at that moment or where it is on its way to, and held back
/// as one meant for what lay there before only for as long as it takes to see the card come up, not for the whole of
/// `PointerInput::kSettleSeconds`, which outlasts its growing. Disable it once the card has grown.
class GrowingIn final : public Component {
public:
    /// How soon after a card has come up a press may be aimed at it, in real seconds: sooner, it was meant for what lay
    /// there before, as the second tap of the one that opened it.
    static constexpr double kSeenSeconds = 0.15;

    explicit GrowingIn(Vec3 to) : to(to) {}
    /// The card's own, added if it has none, enabled, growing to `to`.
    static GrowingIn& Begin(Node& card, Vec3 to);
    /// The card has grown, or goes: its buttons are only where they are drawn.
    static void End(Node& card);
    /// The scale that it grows to.
    Vec3 to;
};

/// The run's pointers: PerRun<PointerInput>(). Hosts push events; the next frame opens by handing them to the widgets.
class PointerInput {
public:
    /// How far a pointer moves before it drags, in canvas units, unless what it went down on says otherwise.
    static constexpr float kDragThreshold = ui::kDragThreshold;
    /// How long a canvas that has just been shown over another that was there before, or everything after a call to
    /// Settle, takes a press only as the beginning of a drag, in real seconds: a tap meant for what was there a moment
    /// before, or the second tap of the one that changed the screen, presses nothing that has only just come into its
    /// way.
    static constexpr float kSettleSeconds = 0.4f;

    /// The device's calendar in seconds, or 0 with no device. A game held still by whatever runs it, between frames,
    /// still shows its screen meanwhile: the calendar counts that time as time to see it in, the real time does not.
    static double CalendarSeconds();

    void Push(const PointerEvent& event) { queue.push_back(event); }
    /// Something that covered the screen has gone: for a moment no press clicks what it leaves in sight where it took
    /// taps itself, in pixels; everywhere when it names no place.
    void Settle(std::vector<Rect> where = {});
    /// A press and its release.
    void PushTap(Vec2 position);
    void Dispatch();

    // The primary pointer is the mouse, or the finger that came down first.
    bool IsHeld() const { return !touches.empty() && touches.front().primary; }
    bool WentDown() const { return wentDown; } ///< In this frame.
    bool WentUp() const { return wentUp; }
    Vec2 Position() const { return position; }
    bool IsOverInterface() const;
    /// Whether a press in the middle of this widget would reach it now only as the beginning of a drag, as on a card
    /// that has just come up: a button is drawn as though it took no press until then.
    bool SettlingOn(const Node& widget) const;
    int TouchCount() const { return static_cast<int>(touches.size()); }

private:
    struct Touch {
        Pointer pointer;
        bool primary = false;
        bool dragging = false;
        /// Whether it went down on a widget, which may go away while it is held.
        bool aimed = false;
        /// Whether its release may click: not that of a press on what had only just come up.
        bool clicks = true;
        /// Whether it went down on a widget that takes only taps there, over what it drags: that hears the press
        /// only once it drags, as though it had gone down then.
        bool dragsBeneath = false;
        Ref<Node> pressed;
        Ref<Node> dragged;
        std::vector<Ref<Node>> entered;
    };

    void Handle(const PointerEvent& event);
    void Press(Touch& touch) const;
    /// What a press there lands on: on a card growing in that it misses where the card is drawn, a button of the card
    /// where it will be.
    static Ref<Node> AimedAt(Vec2 at);
    /// Whether the canvas has been in sight that long, by the real time or by the calendar.
    static bool ShownFor(const Canvas& canvas, double seconds);
    /// Whether a press on this widget, there, may now be no more than the beginning of a drag.
    bool Settling(const Node* hit, Vec2 at) const;
    static void HandOver(Touch& touch);
    static void Move(Touch& touch);
    /// In pixels.
    static float ThresholdOf(const Touch& touch);
    /// Whether a release there is on what the touch pressed.
    static bool StillOn(const Touch& touch);
    static void Release(Touch& touch, bool mayClick);
    static void Enter(Touch& touch, const Ref<Node>& hit);

    std::vector<PointerEvent> queue;
    std::vector<Touch> touches;
    Vec2 position;
    bool wentDown = false;
    bool wentUp = false;
    double settledAt = -std::numeric_limits<double>::infinity();
    double settledOnCalendar = -std::numeric_limits<double>::infinity();
    std::vector<Rect> settledWhere;
};

} // namespace engine::ui
