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
    const std::optional<Vec2> local = rect ? canvas.ScreenToLocal(node, screenPoint) : std::nullopt;
    return local && rect->LocalRect().Contains(*local);
}

void CollectHits(const Canvas& canvas, Node& node, Vec2 screenPoint, std::vector<Ref<Node>>& hits) {
    const auto group = node.Get<CanvasGroup>();
    if (group && group->IsLive() && !group->blocksPointer) return;
    const auto mask = node.Get<Mask>();
    if (mask && mask->IsLive() && !Covers(canvas, node, screenPoint)) return;

    for (int i = node.ChildCount() - 1; i >= 0; --i) {
        Node& child = node.Child(i);
        if (child.IsActive() && !child.Get<Canvas>()) CollectHits(canvas, child, screenPoint, hits);
    }
    if (IsTouchable(node) && Covers(canvas, node, screenPoint)) hits.emplace_back(node);
}

} // namespace

bool EventSystem::AnyEnabled() { return PerRun<Roster<EventSystem>>().Size() > 0; }

void EventSystem::OnEnable() { PerRun<Roster<EventSystem>>().Add(*this); }

void EventSystem::OnDisable() { PerRun<Roster<EventSystem>>().Remove(*this); }

std::vector<Ref<Node>> HitsAt(Vec2 screenPoint) {
    std::vector<Ref<Node>> hits;
    const std::vector<Canvas*> canvases = Canvas::BackToFront();
    for (const Canvas* canvas : std::views::reverse(canvases)) {
        if (canvas->ownInput || EventSystem::AnyEnabled()) CollectHits(*canvas, canvas->GetNode(), screenPoint, hits);
    }
    return hits;
}

Ref<Node> HitAt(Vec2 screenPoint) {
    const std::vector<Ref<Node>> hits = HitsAt(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

Ref<Node> TapTargetAt(Vec2 screenPoint) { return NearestWith<PointerHandler>(HitAt(screenPoint)); }

} // namespace engine::ui
