#include "tools/playtest/bot/Thumb.h"

#include "engine/core/Clock.h"
#include "engine/core/Device.h"
#include "engine/core/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerInput.h"
#include "tools/playtest/Sights.h"

using namespace engine;

namespace playtest {
namespace {

using Phase = ui::PointerEvent::Phase;

void Send(Phase phase, Vec2 point) { PerRun<ui::PointerInput>().Push({phase, point}); }

/// The middle of what is in sight of it: a widget that has stepped out towards the edge is pressed where it shows.
Vec2 MiddleOf(Node& widget) {
    const Rect drawn = ui::RectOf(widget).ScreenRect();
    const Vec2 low = glm::max(drawn.min, Vec2{0});
    const Vec2 high = glm::min(drawn.Max(), Use<Device>().ScreenSize());
    return glm::all(glm::lessThan(low, high)) ? (low + high) / 2.0f : drawn.Center();
}

} // namespace

void Thumb::Steer(Vec3 direction) {
    // A thumb is never quite still, and only a move takes up a joystick that the game has let go of.
    const float reach = FrameCount() % 2 == 0 ? 110 : 112;
    if (!std::exchange(steering, true)) Send(Phase::Down, ThumbSpot());

    const Node& camera = Camera::Main()->GetNode();
    const Vec2 onScreen{glm::dot(direction, camera.Right()), glm::dot(direction, Normalized(Flat(camera.Forward())))};
    position = ThumbSpot() + Normalized(onScreen) * reach * ui::OverlayScale();
    Send(Phase::Move, position);
}

void Thumb::Lift(float age) {
    if (std::exchange(steering, false)) PerRun<ui::PointerInput>().Push({Phase::Up, position, 0, age});
}

void Thumb::Tap(Vec2 point) {
    Lift();
    PerRun<ui::PointerInput>().PushTap(point);
}

bool Thumb::CanTap(Node& widget) {
    const Ref<ui::Button> button = widget.Get<ui::Button>();
    if (!widget.IsActive() || (button && !button->interactable)) return false;
    const Vec2 middle = MiddleOf(widget);
    return Rect{{0, 0}, Use<Device>().ScreenSize()}.Contains(middle) && ui::TapTargetAt(middle) == &widget;
}

bool Thumb::Tap(Node& widget) {
    if (!CanTap(widget)) return false;
    Tap(MiddleOf(widget));
    return true;
}

void Thumb::Swipe(Vec2 from, Vec2 to) {
    Lift();
    Send(Phase::Down, from);
    Send(Phase::Move, Lerp(from, to, 0.5f));
    Send(Phase::Move, to);
    Send(Phase::Up, to);
}

} // namespace playtest
