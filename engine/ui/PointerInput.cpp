#include "engine/ui/PointerInput.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {
namespace {

enum class Reach { Enabled, HiddenToo };

template <class Handler>
void Send(const Ref<Node>& node, void (Handler::*callback)(const Pointer&), const Pointer& pointer,
          Reach reach = Reach::Enabled) {
    for (int i = 0; node && i < node->ComponentCount(); ++i) {
        Component& component = node->ComponentAt(i);
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && (component.IsLive() || reach == Reach::HiddenToo)) {
            Guarded([&] { (handler->*callback)(pointer); });
        }
    }
}

/// Whether a widget that a touch is on has been closed, hidden or destroyed.
bool Gone(const Ref<Node>& node) { return !node || !node->IsActive(); }

} // namespace

void PointerInput::PushTap(Vec2 where) {
    Push({PointerEvent::Phase::Down, where});
    Push({PointerEvent::Phase::Up, where});
}

void PointerInput::Dispatch() {
    wentDown = false;
    wentUp = false;
    for (Touch& touch : touches) {
        if (touch.aimed && Gone(touch.dragging ? touch.dragged : touch.pressed)) HandOver(touch);
    }
    for (const PointerEvent& event : std::exchange(queue, {})) Handle(event);
}

bool PointerInput::IsOverInterface() const { return HitAt(position) != nullptr; }

bool PointerInput::SettlingOn(const Node& widget) const {
    const Ref<RectTransform> rect = widget.Get<RectTransform>();
    if (!rect) return false;
    const Vec2 middle = rect->ScreenRect().Center();
    // A widget that answers the pointer its own way, looking through what lies over it, is left to do so.
    return Settling(&widget, middle) && TapTargetAt(middle).Get() == &widget;
}

void PointerInput::Handle(const PointerEvent& event) {
    using enum PointerEvent::Phase;
    const auto touch = std::ranges::find(touches, event.id, [](const Touch& t) { return t.pointer.id; });
    if (touch == touches.end()) {
        if (touches.empty()) position = event.position;
        if (event.phase != Down) return;
        wentDown |= touches.empty();
        touches.push_back(
            {.pointer = {.id = event.id, .position = event.position, .pressPosition = event.position, .age = event.age},
             .primary = touches.empty()});
        Press(touches.back());
        return;
    }
    if (event.phase == Down) {
        // The release of this pointer was lost.
        Handle({Cancel, touch->pointer.position, event.id});
        Handle(event);
        return;
    }

    if (touch->primary) position = event.position;
    touch->pointer.age = event.age;
    touch->pointer.delta = event.position - std::exchange(touch->pointer.position, event.position);
    if (touch->pointer.delta != Vec2{0, 0}) PointerInput::Move(*touch);
    if (event.phase == Up || event.phase == Cancel) {
        wentUp |= touch->primary;
        Release(*touch, event.phase == Up);
        touches.erase(touch);
    }
}

double PointerInput::CalendarSeconds() {
    const Device* device = Find<Device>();
    return device ? static_cast<double>(device->Now().utcMilliseconds) / 1000 : 0;
}

void PointerInput::Settle(std::vector<Rect> where) {
    settledAt = RealTime() + kSettleSeconds;
    settledOnCalendar = CalendarSeconds() + kSettleSeconds;
    settledWhere = std::move(where);
}

bool PointerInput::ShownFor(const Canvas& canvas, double seconds) {
    return RealTime() >= canvas.ShownAt() + seconds || CalendarSeconds() >= canvas.ShownOnCalendar() + seconds;
}

bool PointerInput::Settling(const Node* hit, Vec2 at) const {
    const double now = RealTime();
    const double today = CalendarSeconds();
    // A tap meant for what has gone lands where it could be tapped: elsewhere it was meant for what is there now.
    const bool whereItWasTapped = settledWhere.empty() || std::ranges::any_of(settledWhere, [&](const Rect& place) {
                                      return place.Contains(at);
                                  });
    if (now < settledAt && today < settledOnCalendar && whereItWasTapped) return true;
    const Ref<Canvas> canvas = hit ? hit->GetInParents<Canvas>() : nullptr;
    // A card growing in is seen coming up: a press on it once there has been time to see it is aimed at it.
    const Ref<GrowingIn> growing = hit ? hit->GetInParents<GrowingIn>() : nullptr;
    const double settles = growing && growing->IsEnabled() ? GrowingIn::kSeenSeconds : kSettleSeconds;
    if (!canvas || ShownFor(*canvas, settles)) return false;
    // Only a canvas that has come up over something already there that a tap would reach.
    return std::ranges::any_of(HitsAt(at), [&](const Ref<Node>& under) {
        const Ref<Canvas> beneath = under->GetInParents<Canvas>();
        return beneath && beneath != canvas && beneath->ShownAt() < canvas->ShownAt();
    });
}

GrowingIn& GrowingIn::Begin(Node& card, Vec3 to) {
    const Ref<GrowingIn> own = card.Get<GrowingIn>();
    GrowingIn& growing = own ? *own : card.Add<GrowingIn>(to);
    growing.to = to;
    growing.SetEnabled(true);
    return growing;
}

void GrowingIn::End(Node& card) {
    if (const Ref<GrowingIn> growing = card.Get<GrowingIn>()) growing->SetEnabled(false);
}

Ref<Node> PointerInput::AimedAt(Vec2 at) {
    const Ref<Node> hit = HitAt(at);
    const Ref<Node> handler = NearestWith<PointerHandler>(hit);
    for (const Ref<GrowingIn>& card : CurrentScene().FindAll<GrowingIn>()) {
        if (!card->IsEnabled()) continue;
        Node& node = card->GetNode();
        if (handler && handler->IsUnder(node)) return hit;
        // Where it is not drawn yet, only a press made once it can have been seen coming up is aimed at it.
        const Ref<Canvas> canvas = node.GetInParents<Canvas>();
        if (!canvas || !ShownFor(*canvas, GrowingIn::kSeenSeconds)) continue;
        const Vec3 now = node.LocalScale();
        node.SetLocalScale(card->to);
        const Ref<Node> grown = HitAt(at);
        node.SetLocalScale(now);
        const Ref<Node> aimed = NearestWith<PointerHandler>(grown);
        if (aimed && aimed->IsUnder(node)) return grown;
    }
    return hit;
}

void PointerInput::Press(Touch& touch) const {
    const Ref<Node> hit = AimedAt(touch.pointer.position);
    touch.pressed = NearestWith<PointerHandler>(hit);
    touch.dragged = NearestWith<DragHandler>(hit);
    // A widget that lets the pointer through but takes taps is pressed, and a drag goes on beneath it.
    const Ref<Node> tapHit = TapHitAt(touch.pointer.position);
    const Ref<Node> tapped = NearestWith<PointerHandler>(tapHit);
    touch.dragsBeneath = tapped && tapped != touch.pressed && touch.dragged && tapped != touch.dragged;
    if (tapped) touch.pressed = tapped;
    touch.aimed = touch.pressed || touch.dragged;
    // What has only just come up in the place of something else takes up a drag, but no tap: that was meant for what it
    // replaced, as a tap to close an ad that has already closed itself, or is the second of the taps that brought it.
    touch.clicks = !Settling(tapped ? tapHit.Get() : hit.Get(), touch.pointer.position);
    Enter(touch, hit);
    if (touch.clicks || touch.pressed == touch.dragged)
        Send(touch.pressed, &PointerHandler::OnPointerDown, touch.pointer);
}

void PointerInput::HandOver(Touch& touch) {
    // What went away under a held finger, an ad that closes by itself or a screen that shuts, leaves the press to what
    // follows drags beneath it, as though it had gone down there; it begins at the frame before, as a moment that is
    // not known does. Nothing that only clicks takes it up: it never saw the press. What it was on still hears the
    // press end, hidden as it is.
    Release(touch, false);
    touch.aimed = false;
    touch.clicks = true;
    touch.dragsBeneath = false;
    touch.dragging = false;
    const Vec2 now = touch.pointer.position;
    touch.pointer.position = touch.pointer.pressPosition;
    touch.pointer.delta = {0, 0};
    touch.pointer.age = std::numeric_limits<float>::infinity();
    const Ref<Node> hit = HitAt(touch.pointer.position);
    touch.dragged = NearestWith<DragHandler>(hit);
    touch.pressed = touch.dragged;
    Enter(touch, touch.dragged);
    Send(touch.pressed, &PointerHandler::OnPointerDown, touch.pointer);
    touch.pointer.delta = now - std::exchange(touch.pointer.position, now);
    if (touch.pointer.delta != Vec2{0, 0}) Move(touch);
}

float PointerInput::ThresholdOf(const Touch& touch) {
    float threshold = kDragThreshold;
    if (touch.dragged && touch.pressed == touch.dragged) {
        for (int i = 0; i < touch.dragged->ComponentCount(); ++i) {
            if (const auto* handler = dynamic_cast<const DragHandler*>(&touch.dragged->ComponentAt(i)))
                threshold = std::min(threshold, handler->DragThreshold());
        }
    }
    return threshold * OverlayScale();
}

void PointerInput::Move(Touch& touch) {
    const Pointer& pointer = touch.pointer;
    const float travelled = glm::distance(pointer.position, pointer.pressPosition);
    if (!touch.dragging && touch.dragged && travelled >= ThresholdOf(touch)) {
        touch.dragging = true;
        if (touch.pressed != touch.dragged) {
            Send(std::exchange(touch.pressed, nullptr), &PointerHandler::OnPointerUp, pointer, Reach::HiddenToo);
        }
        if (std::exchange(touch.dragsBeneath, false)) {
            // What lies beneath hears the press where it went down, as a walk that begins there.
            Pointer down = pointer;
            down.position = pointer.pressPosition;
            down.delta = {0, 0};
            touch.pressed = touch.dragged;
            Send(touch.pressed, &PointerHandler::OnPointerDown, down);
        }
        Enter(touch, touch.dragged);
        Send(touch.dragged, &DragHandler::OnBeginDrag, pointer);
    }
    if (touch.dragging) {
        Send(touch.dragged, &DragHandler::OnDrag, pointer);
    } else {
        Enter(touch, HitAt(pointer.position));
    }
}

bool PointerInput::StillOn(const Touch& touch) {
    const Pointer& pointer = touch.pointer;
    const Ref<Node> target = TapTargetAt(pointer.position);
    if (touch.pressed == target) return true;
    // A card that grows in, or settles, moves its buttons while a finger holds still on one: the press was taken where
    // the button was drawn, and its release is too, unless the finger has moved off, or something else that takes
    // taps, or another canvas, is under it now.
    if (Gone(touch.pressed) ||
        glm::distance(pointer.position, pointer.pressPosition) >= kDragThreshold * OverlayScale())
        return false;
    const Ref<Node> hit = HitAt(pointer.position);
    const Ref<Canvas> canvas = touch.pressed->GetInParents<Canvas>();
    if (!hit || !canvas || hit->GetInParents<Canvas>() != canvas) return false;
    return !target || touch.pressed->IsUnder(*target);
}

void PointerInput::Release(Touch& touch, bool mayClick) {
    const Pointer& pointer = touch.pointer;
    const bool clicks = mayClick && touch.clicks && !touch.dragging && StillOn(touch);
    Send(touch.pressed, &PointerHandler::OnPointerUp, pointer, Reach::HiddenToo);
    if (clicks) Send(touch.pressed, &PointerHandler::OnPointerClick, pointer);
    if (touch.dragging) Send(touch.dragged, &DragHandler::OnEndDrag, pointer, Reach::HiddenToo);
    Enter(touch, nullptr);
}

void PointerInput::Enter(Touch& touch, const Ref<Node>& hit) {
    std::vector<Ref<Node>> under;
    for (Ref<Node> node = hit; node; node = node->Parent()) under.push_back(node);

    const std::vector<Ref<Node>> before = std::exchange(touch.entered, under);
    for (const Ref<Node>& node : before) {
        if (std::ranges::count(under, node) > 0) continue;
        Send(node, &PointerHandler::OnPointerExit, touch.pointer, Reach::HiddenToo);
    }
    for (const Ref<Node>& node : under) {
        if (std::ranges::count(before, node) == 0) Send(node, &PointerHandler::OnPointerEnter, touch.pointer);
    }
}

} // namespace engine::ui
