/*
 * Works out a widget's local rectangle and node position from its anchors, pivot and size delta,
 * measured against the parent's rectangle. Changes of anchors, pivot or size go through Refresh,
 * which carries a new rectangle down to the children and marks the layouts around it stale. The
 * anchored position is not stored: it is the node's local position less `origin`, so moving the
 * node directly changes it too.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace engine::ui {

Anchoring At(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, anchor, offset, size}; }

Anchoring CenteredAt(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, kCenter, offset, size}; }

Anchoring Sized(float width, float height) { return {.sizeDelta = {width, height}}; }

// With margins of 10 left and 30 right in a parent 200 wide, the size delta is -40 and the centre
// shifts by -10: the rectangle is 160 wide and runs from 10 to 170.
Anchoring Stretched(Insets margin) {
    return {.anchorMin = kBottomLeft,
            .anchorMax = kTopRight,
            .position = Vec2{margin.left - margin.right, margin.bottom - margin.top} * 0.5f,
            .sizeDelta = -Vec2{margin.left + margin.right, margin.bottom + margin.top}};
}

Anchoring Stretched(float margin) { return Stretched(Insets::All(margin)); }

// The pivot lies on the chosen edge too, so at the top (edge 1) it takes a negative `y` to bring
// the rectangle down into the parent.
Anchoring Across(float edge, float y, float height, float sideMargin) {
    return {{0, edge}, {1, edge}, {0.5f, edge}, {0, y}, {-2 * sideMargin, height}};
}

RectTransform& RectTransform::Place(const Anchoring& anchoring) {
    anchorMin = anchoring.anchorMin;
    anchorMax = anchoring.anchorMax;
    pivot = anchoring.pivot;
    sizeDelta = anchoring.sizeDelta;
    // Has to come before the position is set: it updates `origin`, from which SetAnchoredPosition
    // measures.
    Refresh();
    DisturbLayoutOf(GetNode().Parent());
    return SetAnchoredPosition(anchoring.position);
}

Vec2 RectTransform::AnchoredPosition() const { return Vec2{GetNode().LocalPosition()} - origin; }

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    return Place({min, max, pivot, AnchoredPosition(), sizeDelta});
}

RectTransform& RectTransform::SetPivot(Vec2 fraction) {
    return Place({anchorMin, anchorMax, fraction, AnchoredPosition(), sizeDelta});
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 position) {
    MoveTo(origin + position);
    return *this;
}

RectTransform& RectTransform::SetSizeDelta(Vec2 delta) {
    sizeDelta = delta;
    Refresh();
    return *this;
}

RectTransform& RectTransform::SetInsets(Insets insets) {
    const Vec2 low{insets.left, insets.bottom};
    const Vec2 delta = -(low + Vec2{insets.right, insets.top});
    // The pivot lies part of the way along the shrunken rectangle: insets of 10 and 30 with a
    // centred pivot give 10 - 40 * 0.5 = -10.
    return SetSizeDelta(delta).SetAnchoredPosition(low + delta * pivot);
}

RectTransform& RectTransform::SetSize(Vec2 size) { return SetSizeDelta(size - AnchorBox().size); }

Rect RectTransform::ScreenRect() const {
    const Ref<Canvas> canvas = GetNode().GetInParents<Canvas>();
    // The bounds start inside out, so that the first corner replaces both.
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high = -low;
    for (const Vec2& corner : {kBottomLeft, kTopLeft, kTopRight, kBottomRight}) {
        const Vec3 inWorld = GetNode().ToWorld({rect.min + rect.size * corner, 0});
        const Vec2 onScreen = canvas ? canvas->WorldToScreen(inWorld) : Vec2{inWorld};
        low = glm::min(low, onScreen);
        high = glm::max(high, onScreen);
    }
    return {low, high - low};
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    const Ref<Canvas> canvas = GetNode().GetInParents<Canvas>();
    return canvas ? canvas->ScreenToLocal(GetNode(), screenPoint) : std::nullopt;
}

void RectTransform::OnMovedInTree(const Ref<Node>& oldParent, bool keptWorldPose) {
    // Taken before Refresh, which shifts the node to keep its anchored position under the new
    // parent. If the world pose was kept, the node is put back here and the anchored position
    // takes up the difference.
    const Vec2 position = GetNode().LocalPosition();
    Refresh();
    if (keptWorldPose) MoveTo(position);
    DisturbLayoutOf(oldParent);
    DisturbLayoutOf(GetNode().Parent());
}

Rect RectTransform::AnchorBox() const {
    const Ref<Node> parent = GetNode().Parent();
    const Ref<RectTransform> frame = parent ? parent->Get<RectTransform>() : nullptr;
    // With no rectangle above it, the size comes from the size delta alone.
    if (!frame) return {};
    return {frame->rect.min + frame->rect.size * anchorMin, frame->rect.size * (anchorMax - anchorMin)};
}

void RectTransform::Refresh() {
    const Rect anchors = AnchorBox();
    const Vec2 newOrigin = anchors.min + anchors.size * pivot;
    if (newOrigin != origin) {
        // AnchoredPosition still subtracts the old `origin` here, so the move must precede the
        // assignment.
        MoveTo(newOrigin + AnchoredPosition());
        origin = newOrigin;
    }

    const Vec2 size = anchors.size + sizeDelta;
    const Rect newRect{-size * pivot, size};
    // Children measure themselves against this rectangle, not against where the node is, so an
    // unchanged one ends the recursion.
    if (newRect == rect) return;
    rect = newRect;

    Node& self = GetNode();
    for (int i = 0; i < self.ChildCount(); ++i) {
        if (const auto child = self.Child(i).Get<RectTransform>()) child->Refresh();
    }
    DisturbLayoutOf(self);
    DisturbLayoutOf(self.Parent());
    onResized();
}

void RectTransform::MoveTo(Vec2 localPosition) {
    const Vec3 current = GetNode().LocalPosition();
    if (Vec2{current} != localPosition) GetNode().SetLocalPosition({localPosition, current.z});
}

void RectTransform::DisturbLayoutOf(const Ref<Node>& node) {
    if (!node) return;
    if (const auto layout = node->Get<Layout>()) layout->MarkStale();
}

RectTransform& RectOf(Node& node) {
    if (const auto existing = node.Get<RectTransform>()) return *existing;
    return node.Add<RectTransform>().SetSizeDelta(Anchoring{}.sizeDelta);
}

RectTransform& RectOf(const Component& component) { return RectOf(component.GetNode()); }

Node& AddRect(Node& parent, std::string name, const Anchoring& anchoring) {
    return parent.AddChild(std::move(name), [&](Node& child) { child.Add<RectTransform>().Place(anchoring); });
}

} // namespace engine::ui
