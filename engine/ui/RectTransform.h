#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/scene/Node.h"

namespace engine::ui {

/// Where a rectangle sits in its parent's. Anchors and pivot are fractions from the lower left corner; the rest is in
/// canvas units.
struct Anchoring {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{0, 0}; ///< Of the pivot, from its place between the anchors.
    Vec2 sizeDelta{100, 100}; ///< The size, less the distance between the anchors.
};

struct Insets {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    bool operator==(const Insets&) const = default;
};

inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kMiddleLeft{0, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kMiddleRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};

/// A fixed size, with one of its own points (kTopLeft, say) held at `offset` from the same point of the parent.
Anchoring At(Vec2 anchor, Vec2 offset, Vec2 size);
/// The same with the rectangle's centre held there, so that it scales and turns about its middle.
Anchoring CenteredAt(Vec2 anchor, Vec2 offset, Vec2 size);
/// A fixed size in the middle of the parent, or wherever a layout puts it.
Anchoring Sized(float width, float height);
/// The whole parent, less a margin.
Anchoring Stretched(Insets margin = {});
Anchoring Stretched(float margin);
/// The parent's full width less side margins, held at `y` from its bottom (edge 0), middle (0.5) or top (1).
Anchoring Across(float edge, float y, float height, float sideMargin = 0);

/// The rectangle of a widget. Its pivot is the node's position, so a widget moves, turns and scales like any node; on
/// an overlay canvas world positions are screen pixels. Every change takes effect at once, on inactive nodes too.
class RectTransform final : public Component {
public:
    RectTransform& Place(const Anchoring& anchoring);

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    Vec2 SizeDelta() const { return sizeDelta; }
    Vec2 AnchoredPosition() const;
    /// These keep the anchored position and the size delta.
    RectTransform& SetAnchors(Vec2 min, Vec2 max);
    RectTransform& SetPivot(Vec2 fraction);
    RectTransform& SetAnchoredPosition(Vec2 position);
    RectTransform& SetSizeDelta(Vec2 delta);
    /// Puts the edges at these distances inside the anchors.
    RectTransform& SetInsets(Insets insets);

    Vec2 Size() const { return rect.size; }
    /// Whatever the anchors are.
    RectTransform& SetSize(Vec2 size);
    /// In the node's own space.
    const Rect& LocalRect() const { return rect; }
    /// The box around it on the screen, in pixels, on either kind of canvas.
    Rect ScreenRect() const;
    /// Where a screen point falls in the node's own space; none when the widget is flat or seen edge-on.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;

    /// A layout on the parent leaves this rectangle where it is.
    bool ignoreLayout = false;
    Event<> onResized;

private:
    void OnCreate() override { Refresh(); }
    void OnEnable() override { DisturbLayoutOf(GetNode().Parent()); }
    void OnDisable() override { DisturbLayoutOf(GetNode().Parent()); }
    void OnMovedInTree(const Ref<Node>& oldParent, bool keptWorldPose) override;

    Rect AnchorBox() const;
    void Refresh();
    void MoveTo(Vec2 localPosition);
    static void DisturbLayoutOf(const Ref<Node>& node);

    Vec2 anchorMin = kCenter;
    Vec2 anchorMax = kCenter;
    Vec2 pivot = kCenter;
    Vec2 sizeDelta{100, 100};
    Vec2 origin{0, 0}; ///< The local position at which the anchored position is zero.
    Rect rect;
};

/// The node's rectangle, added if it has none.
RectTransform& RectOf(Node& node);
RectTransform& RectOf(const Component& component);
/// A new last child with a rectangle.
Node& AddRect(Node& parent, std::string name, const Anchoring& anchoring = Stretched());

} // namespace engine::ui
