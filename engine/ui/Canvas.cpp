/*
 * Paints the widgets under a canvas, fits overlay canvases to the screen and turns screen points
 * into a widget's own coordinates. An overlay is laid out in pixels, so its points need no camera;
 * other canvases go through Viewer. Enabling enters a canvas in a roster, from which
 * CoverScreenWithAll sizes the overlays and BackToFront gives the order. Painting walks the node
 * tree and hands tint and clip down by value, so that a node affects its descendants but not its
 * siblings.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Device.h"
#include "engine/core/PerRun.h"
#include "engine/core/Roster.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pen.h"
#include "engine/ui/PointerInput.h"

namespace engine::ui {
namespace {

/// A window can be dragged down to nothing, and a canvas of scale zero could never be undone.
Vec2 ScreenPixels() { return glm::max(Use<Device>().ScreenSize(), 1.0f); }

Rect Overlap(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.min, b.min);
    // Where the two lie apart the size is 0: spans 0 to 10 and 20 to 30 would give -10.
    return {low, glm::max(glm::min(a.Max(), b.Max()) - low, 0.0f)};
}

template <class T>
const T* LiveAs(const Component& component) {
    return component.IsLive() ? dynamic_cast<const T*>(&component) : nullptr;
}

/// Whether a rectangle on the screen reaches into the part that shows. Text may spill a little over its rectangle.
bool Shows(const Rect& rect, const std::optional<Rect>& seen) {
    constexpr float kSpill = 8;
    return !seen || (rect.min.x - kSpill < seen->Max().x && seen->min.x < rect.Max().x + kSpill &&
                     rect.min.y - kSpill < seen->Max().y && seen->min.y < rect.Max().y + kSpill);
}

/// Whether a graphic hides all that was painted before it, and the world: an opaque image upright over the whole
/// screen.
bool HidesTheScreen(const Graphic& graphic, const Node& node, const Rect& onScreen, Color tint,
                    const std::optional<Rect>& clip) {
    constexpr float kUpright = 0.99999f;
    const auto* image = dynamic_cast<const Image*>(&graphic);
    const Vec2 screen = ScreenPixels();
    // For unit quaternions the dot is the cosine of half the angle between them, so about half a
    // degree of tilt passes. The sign is dropped because q and -q are the same rotation.
    return image && image->HidesItsRect() && tint.a >= 1 && !clip && onScreen.min.x <= 0 && onScreen.min.y <= 0 &&
           onScreen.Max().x >= screen.x && onScreen.Max().y >= screen.y &&
           std::abs(glm::dot(node.Rotation(), kNoRotation)) > kUpright;
}

/// `seen` is the part of the screen that shows the node's graphics, when it is known: a graphic wholly outside it,
/// such as a card scrolled out of its list, costs a draw call and shows nothing.
void PaintTree(DrawList& list, const Node& node, Color tint, std::optional<Rect> clip, std::optional<Rect> seen) {
    const Ref<RectTransform> rect = node.Get<RectTransform>();
    // Settled before anything is painted, so that the order of a node's components does not matter
    // to its own graphics.
    for (int i = 0; i < node.ComponentCount(); ++i) {
        const Component& component = node.ComponentAt(i);
        if (const auto* group = LiveAs<CanvasGroup>(component)) {
            tint.a *= group->alpha;
        } else if (const auto* button = LiveAs<Button>(component)) {
            tint = tint * button->Tint();
        } else if (rect && LiveAs<Mask>(component)) {
            clip = clip ? Overlap(*clip, rect->ScreenRect()) : rect->ScreenRect();
            if (seen) seen = Overlap(*seen, *clip);
        }
    }
    if (tint.a <= 0) return;

    const bool shows = rect && Shows(rect->ScreenRect(), seen);
    for (int i = 0; shows && i < node.ComponentCount(); ++i) {
        if (const auto* graphic = LiveAs<Graphic>(node.ComponentAt(i))) {
            // Called before the graphic paints, since only what came earlier is hidden.
            if (seen && HidesTheScreen(*graphic, node, rect->ScreenRect(), tint, clip)) list.Cover();
            Pen pen(list, node.WorldMatrix(), tint, clip);
            graphic->Paint(pen, rect->LocalRect());
        }
    }
    // Children are walked even when the node itself is out of view, since they may lie outside its
    // rectangle.
    for (int i = 0; i < node.ChildCount(); ++i) {
        const Node& child = node.Child(i);
        // A child with a canvas of its own is left to that canvas, which has its own place in the
        // order.
        if (child.IsActive() && !child.Get<Canvas>()) PaintTree(list, child, tint, clip, seen);
    }
}

} // namespace

float OverlayScale() {
    const Vec2 ratio = ScreenPixels() / kReferenceSize;
    // The smaller ratio keeps the whole reference area on the screen: 2 and 1.5 give 1.5.
    return std::min(ratio.x, ratio.y);
}

Rect SafeAreaFractions() {
    const Rect safe = Use<Device>().SafeArea();
    return {safe.min / ScreenPixels(), safe.size / ScreenPixels()};
}

Canvas::Canvas(Placement where, int order) {
    placement = where;
    sortOrder = order;
}

Vec2 Canvas::WorldToScreen(Vec3 point) const {
    const Ref<Camera> camera = IsOverlay() ? nullptr : Viewer();
    return camera ? camera->WorldToScreen(point) : point;
}

std::optional<Vec2> Canvas::ScreenToLocal(const Node& widget, Vec2 screenPoint) const {
    const Ref<Camera> camera = IsOverlay() ? nullptr : Viewer();
    if (!IsOverlay() && !camera) return std::nullopt;
    const Ray sight = camera ? camera->ScreenToRay(screenPoint) : Ray{{screenPoint, 0}, kForward};

    // Solves origin + x * right + y * up = sight.origin + t * sight.direction for x and y.
    const Vec3 right{widget.WorldMatrix()[0]};
    const Vec3 up{widget.WorldMatrix()[1]};
    // Zero when the widget is seen edge on or is scaled to nothing; isnormal refuses that, and
    // infinities and NaN too.
    const float volume = glm::dot(glm::cross(right, up), sight.direction);
    if (!std::isnormal(volume)) return std::nullopt;
    const Vec3 offset = sight.origin - widget.Position();
    // Cramer's rule. The axes carry the widget's scale, so the answer is in its own units: axes of
    // length 2 along x and y, a sight of (0, 0, 1) and an offset of (10, 4, 0) give volume 4 and
    // (20, 8) / 4 = (5, 2).
    return Vec2{glm::dot(glm::cross(offset, up), sight.direction),
                glm::dot(glm::cross(right, offset), sight.direction)} /
           volume;
}

void Canvas::CoverScreen() {
    if (!IsOverlay()) return;
    Node& root = GetNode();
    const Vec2 screen = ScreenPixels();
    if (screen == coveredScreen && root.PoseVersion() == coveringPose) return;

    const float scale = OverlayScale();
    // Size times scale makes the screen again: 1200 pixels at scale 1.5 are 800 units.
    RectOf(root).Place({.sizeDelta = screen / scale});
    const Vec3 inherited = root.Parent() ? root.Parent()->WorldScale() : kOne;
    // Cancels the parent's scale. A zero on any axis cannot be divided by, so the local scale then
    // stays as it was.
    if (inherited.x * inherited.y * inherited.z != 0) root.SetLocalScale(scale / inherited);
    root.SetRotation(kNoRotation).SetPosition({screen * 0.5f, 0});
    coveredScreen = screen;
    // Read after placing, or the canvas's own changes would look like new ones next time.
    coveringPose = root.PoseVersion();
}

void Canvas::CoverScreenWithAll() { PerRun<Roster<Canvas>>().ForEach(std::mem_fn(&Canvas::CoverScreen)); }

void Canvas::Paint(DrawList& list, const Quat&) const {
    const std::optional<Rect> seen = IsOverlay() ? std::optional<Rect>(Rect{{0, 0}, ScreenPixels()}) : std::nullopt;
    PaintTree(list, GetNode(), kWhite, std::nullopt, seen);
}

float Canvas::Reach() const {
    const Ref<RectTransform> rect = Sibling<RectTransform>();
    return Painter::Reach() + (rect ? glm::length(rect->Size() * Vec2{GetNode().WorldScale()}) : 0);
}

std::vector<Canvas*> Canvas::BackToFront() {
    std::vector<Canvas*> canvases;
    const auto depth = [](const Canvas* canvas) { return std::pair(canvas->placement, canvas->sortOrder); };
    PerRun<Roster<Canvas>>().ForEach([&](Canvas& canvas) {
        // Placement decides before sortOrder; among equals the one later in the roster goes in
        // front.
        canvases.insert(std::ranges::upper_bound(canvases, depth(&canvas), {}, depth), &canvas);
    });
    return canvases;
}

void Canvas::OnEnable() {
    Painter::OnEnable();
    shownAt = RealTime();
    shownOnCalendar = PointerInput::CalendarSeconds();
    PerRun<Roster<Canvas>>().Add(*this);
    // Done at once, so that the canvas is laid out before the next CoverScreenWithAll.
    CoverScreen();
}

void Canvas::OnDisable() {
    Painter::OnDisable();
    PerRun<Roster<Canvas>>().Remove(*this);
}

std::vector<GivesWay*> GivesWay::All() {
    std::vector<GivesWay*> all;
    PerRun<Roster<GivesWay>>().ForEach([&](GivesWay& widget) { all.push_back(&widget); });
    return all;
}

// With nothing listed, the widget's own node is the one to fade.
std::vector<Ref<Node>> GivesWay::Fading() { return fading.empty() ? std::vector<Ref<Node>>{GetNode()} : fading; }

void GivesWay::OnEnable() { PerRun<Roster<GivesWay>>().Add(*this); }

void GivesWay::OnDisable() { PerRun<Roster<GivesWay>>().Remove(*this); }

// Null when there is neither, which the callers here test for.
Ref<Camera> Canvas::Viewer() const { return worldCamera ? worldCamera : Camera::Main(); }

} // namespace engine::ui
