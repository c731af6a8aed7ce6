/*
 * Finds the widgets under a screen point by walking the canvases from front to back and each
 * canvas's tree from its last child to its root. The public queries share one walk, VisitHits, and
 * differ in the callback that stops it or lets it go on, and in whether the point counts as a tap.
 * Canvases that take no input are passed over, which depends on a per-run roster that each
 * EventSystem joins when enabled and leaves when disabled. TapTargetAt combines the plain walk
 * with the tap walk.
 */
#include "engine/ui/EventSystem.h"

#include <ranges>

#include "engine/core/PerRun.h"
#include "engine/core/Roster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {
namespace {

bool IsTouchable(const Node& node) {
    for (int i = 0; i < node.ComponentCount(); ++i) {
        const Component& component = node.ComponentAt(i);
        if (!component.IsLive()) continue;
        const auto* graphic = dynamic_cast<const Graphic*>(&component);
        if ((graphic && graphic->blocksPointer) || dynamic_cast<const PointerHandler*>(&component)) return true;
    }
    return false;
}

bool Covers(const Canvas& canvas, const Node& node, Vec2 screenPoint) {
    const auto rect = node.Get<RectTransform>();
    // A node without a rectangle, or whose plane the line of sight does not meet, counts as not
    // covered.
    const std::optional<Vec2> local = rect ? canvas.ScreenToLocal(node, screenPoint) : std::nullopt;
    return local && rect->LocalRect().Contains(*local);
}

/// Calls `found` with each touchable widget under a screen point, front first, until it answers true; answers whether
/// it did. A tap also meets what lies under a group that lets the pointer through but takes taps.
template <class Found>
bool VisitHits(const Canvas& canvas, Node& node, Vec2 screenPoint, const Found& found, bool tap = false) {
    const auto group = node.Get<CanvasGroup>();
    // Returning here drops the whole subtree, so a child cannot opt back in. A group that is not
    // live has no say.
    if (group && group->IsLive() && !group->blocksPointer && !(tap && group->takesTaps)) return false;
    const auto mask = node.Get<Mask>();
    // This comes before the children, because one that covers the point itself must still be
    // unreachable where the mask cuts it off.
    if (mask && mask->IsLive() && !Covers(canvas, node, screenPoint)) return false;

    // Drawing goes parents first and siblings in order, so the reverse, with the node itself last,
    // meets the front first. A nested canvas is skipped because BackToFront lists it as a tree of
    // its own.
    for (int i = node.ChildCount() - 1; i >= 0; --i) {
        Node& child = node.Child(i);
        if (child.IsActive() && !child.Get<Canvas>() && VisitHits(canvas, child, screenPoint, found, tap)) return true;
    }
    return IsTouchable(node) && Covers(canvas, node, screenPoint) && found(node);
}

bool TakesInput(const Canvas& canvas) { return canvas.ownInput || EventSystem::AnyEnabled(); }

} // namespace

bool EventSystem::AnyEnabled() { return PerRun<Roster<EventSystem>>().Size() > 0; }

void EventSystem::OnEnable() { PerRun<Roster<EventSystem>>().Add(*this); }

void EventSystem::OnDisable() { PerRun<Roster<EventSystem>>().Remove(*this); }

std::vector<Ref<Node>> HitsAt(Vec2 screenPoint) {
    std::vector<Ref<Node>> hits;
    const std::vector<Canvas*> canvases = Canvas::BackToFront();
    for (const Canvas* canvas : std::views::reverse(canvases)) {
        if (!TakesInput(*canvas)) continue;
        VisitHits(*canvas, canvas->GetNode(), screenPoint, [&hits](Node& hit) {
            hits.emplace_back(hit);
            // Answering false keeps the walk going, so every hit is gathered.
            return false;
        });
    }
    return hits;
}

namespace {

Ref<Node> FirstHitOn(const Canvas& canvas, Vec2 screenPoint, bool tap) {
    Ref<Node> first;
    if (TakesInput(canvas)) {
        VisitHits(
            canvas, canvas.GetNode(), screenPoint,
            [&first](Node& hit) {
                first = hit;
                return true;
            },
            tap);
    }
    return first;
}

Ref<Node> FirstHitAt(Vec2 screenPoint, bool tap) {
    const std::vector<Canvas*> canvases = Canvas::BackToFront();
    for (const Canvas* canvas : std::views::reverse(canvases)) {
        if (Ref<Node> hit = FirstHitOn(*canvas, screenPoint, tap)) return hit;
    }
    return nullptr;
}

} // namespace

Ref<Node> HitOn(const Canvas& canvas, Vec2 screenPoint) { return FirstHitOn(canvas, screenPoint, false); }

Ref<Node> HitAt(Vec2 screenPoint) { return FirstHitAt(screenPoint, false); }

Ref<Node> TapHitAt(Vec2 screenPoint) { return FirstHitAt(screenPoint, true); }

Ref<Node> TapTargetAt(Vec2 screenPoint) {
    const Ref<Node> hit = HitAt(screenPoint);
    // Suppose a button, in a group that lets the pointer through but takes taps, lies over a
    // scrolling list. HitAt finds the list and TapHitAt the button, so the button wins. If nothing
    // from the tap's hit up to its canvas has a handler, the plain hit decides.
    const Ref<Node> tapped = NearestWith<PointerHandler>(TapHitAt(screenPoint));
    return tapped ? tapped : NearestWith<PointerHandler>(hit);
}

} // namespace engine::ui
