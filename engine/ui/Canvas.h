#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Camera;
} // namespace engine

namespace engine::ui {

inline constexpr Vec2 kReferenceSize{1080, 1920};

/// Pixels per unit of an overlay canvas: the largest scale at which the whole reference fits the screen.
float OverlayScale();
/// The device's safe area in fractions of the screen, ready to be used as anchors.
Rect SafeAreaFractions();

/// The root of a tree of widgets, which are drawn parents first and in the order of their siblings. A disabled canvas
/// is neither drawn nor touched. A canvas below another is a tree of its own.
///
/// An overlay sets its node's pose and size to cover the screen: move or scale a child instead. A canvas in the world
/// lies in its node's xy plane and is read looking along +z, as a camera with the same rotation does.
class Canvas final : public Painter {
public:
    explicit Canvas(Placement where = Placement::Overlay, int order = 0);

    /// Takes pointer input even while no EventSystem is enabled.
    bool ownInput = false;
    /// World space only: the camera that it is touched through. None means the main camera.
    Ref<Camera> worldCamera;

    bool IsOverlay() const { return placement == Placement::Overlay; }
    float ScaleFactor() const { return IsOverlay() ? OverlayScale() : 1; }

    Vec2 WorldToScreen(Vec3 point) const;
    /// Where the line of sight through a screen point meets a widget's plane, in the widget's space.
    std::optional<Vec2> ScreenToLocal(const Node& widget, Vec2 screenPoint) const;

    /// Overlay only: takes the pose and size that cover the screen. It happens by itself every frame.
    void CoverScreen();
    static void CoverScreenWithAll();

    void Paint(DrawList& list, const Quat& eye) const override;
    float Reach() const override;

    /// The enabled canvases, from back to front.
    static std::vector<Canvas*> BackToFront();
    /// When it was last enabled, in real seconds, and by the calendar (see CalendarSeconds).
    double ShownAt() const { return shownAt; }
    double ShownOnCalendar() const { return shownOnCalendar; }

private:
    void OnEnable() override;
    void OnDisable() override;
    Ref<Camera> Viewer() const;

    Vec2 coveredScreen;
    std::uint32_t coveringPose = 0;
    double shownAt = 0;
    double shownOnCalendar = 0;
};

/// Fades a node and everything below it, and can let the pointer through them.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool blocksPointer = true;
    /// While it lets the pointer through, a press that is let go without dragging still clicks what it holds: only a
    /// drag goes on to what lies beneath.
    bool takesTaps = false;
};

/// Marks a widget that must not hide what the player needs to see of the world behind it. The game draws each one that
/// lies over such a thing faint, through CanvasGroups, so that the thing reads through it and it still reads as there,
/// and lets a drag through it meanwhile, to walk on: a tap on it still clicks it.
class GivesWay : public Component {
public:
    /// The enabled ones, in the order they were enabled.
    static std::vector<GivesWay*> All();

    /// What goes faint while it gives way: the parts named in `fading`, or else the whole of it.
    std::vector<Ref<Node>> Fading();

    /// Other places for a widget that must stay readable, in order of preference: it moves to the first where nothing
    /// would lie under it rather than fade while something lies under it, and goes back as soon as its own place is
    /// clear. None: it only fades.
    std::vector<Anchoring> asides;
    /// The parts of it that go faint while it gives way, when that is not the whole of it. What lies outside them, a
    /// counter's figure, must be read whatever lies under it, and stays whole, but over words written in the park,
    /// which it would garble; it goes only under a screen, with the rest. Such a widget is one whose figures are read
    /// all the time.
    std::vector<Ref<Node>> fading;
    /// Where it was laid out, kept by whatever moves it aside, and which place aside it stands in now, if any.
    std::optional<Anchoring> home;
    std::optional<std::size_t> standsAside;
    /// How long the spot it gave way to has been clear, kept by whatever fades it: it comes back a moment after.
    float clearFor = std::numeric_limits<float>::infinity();
    /// A widget down a side of the screen steps out towards that side, whole, rather than fade where it stands, as
    /// far as it takes to lie over nothing; it fades only where the part of it still in sight lies over something. One
    /// that lies across the middle of the screen, at its foot or its top, steps out past that edge.
    bool stepsOut = false;
    /// How far out it stands now, in its parent's units, from where its layout put it; how far of the way out it is
    /// held, from 0 to 1, and how long less has done. Kept by whatever moves it.
    Vec2 steppedBy{0};
    std::optional<Vec2> laidAt;
    float heldOut = 0;
    float lessFor = 0;
    /// What it is read by, beyond the icon that it keeps in sight: a timer's countdown, which cut by the edge of the
    /// screen read as another number ("43" for "00:43"). It steps out only as far as keeps that whole in sight where
    /// that clears what it would hide; where it must go further, that slides back along it to lie whole inside the
    /// edge, and is back in its place once the widget is. Those shown count.
    std::vector<Ref<Node>> readWhole;
    /// It stays whole over a sign that says what opens an area, a thing for later that it would only read as lying
    /// under: the star gauge, a boost's timer. Its figures stay whole there too.
    bool overSigns = false;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Nothing below this node is drawn or touched outside its rectangle. Overlay canvases only.
class Mask final : public Component {};

} // namespace engine::ui
