/*
 * Builds the interface's widgets as small trees of nodes under a given parent, coloured from one
 * table of tones. The larger ones are made of the smaller: a popup is a canvas, a dimmer and a
 * window, and the window is a panel, an awning, a ribbon and perhaps a close button. Later
 * children lie over earlier ones, so the order of the calls inside a builder is also its order of
 * painting. Type sizes, icon sizes and margins are mostly worked out from a rectangle's height at
 * the moment of building, and a later change of size does not recompute them.
 */
#include "content/ui/Widgets.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/PerRun.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Pen.h"

using namespace engine;

namespace content::widgets {
namespace {

struct Swatch {
    const char* name;
    Color color;
    Color shade;
};

/// In the order of Tone. The button sprites have the same colours.
constexpr std::array kSwatches{
    Swatch{"Green", Rgb(0x62D43F), Rgb(0x2F9E3C)},  Swatch{"Blue", Rgb(0x3DB8FF), Rgb(0x2279D8)},
    Swatch{"Yellow", Rgb(0xFFD033), Rgb(0xE8931A)}, Swatch{"Orange", Rgb(0xFF9838), Rgb(0xDB5F1E)},
    Swatch{"Pink", Rgb(0xFF6FAE), Rgb(0xD53C86)},   Swatch{"Red", Rgb(0xFF5D5D), Rgb(0xC92F4B)},
    Swatch{"Purple", Rgb(0xAE72FF), Rgb(0x7742D6)}, Swatch{"Gray", Rgb(0xBDB9D2), Rgb(0x8884A6)},
    Swatch{"White", Rgb(0xFFFFFF), Rgb(0xC9C2DC)},
};

// The tone's number is the index, so Tone::Red, which is 5, takes the sixth swatch. A tone without
// a swatch makes at() throw rather than read past the table.
const Swatch& SwatchOf(Tone tone) { return kSwatches.at(static_cast<std::size_t>(tone)); }

constexpr float kRoundSpriteRadius = 62;
constexpr Color kTrack = Rgb(0x6750A4);
constexpr float kCapsule = 1000;
/// The sides of a button's sprite that are not its top face.
constexpr Insets kButtonRim{.left = 10, .right = 10, .top = 8, .bottom = 26};

template <class T>
T& AddWidget(Node& parent, std::string name, const Anchoring& at) {
    return AddRect(parent, std::move(name), at).Add<T>();
}

float HeightOf(Node& node) { return RectOf(node).Size().y; }

/// Plain colour far beyond its rectangle, so that no scale of a parent uncovers the screen's edges.
class Veil : public Image {
    void Paint(Pen& pen, const Rect& area) const override {
        // The box reaches 20 sizes each way from the centre, 40 in all. A veil 1080 wide is
        // painted 43200 wide, and still spans 1080 when a parent is scaled down to 0.025.
        constexpr float kOverreach = 20;
        pen.Box({area.Center() - area.size * kOverreach, area.size * kOverreach * 2.0f}, {}, color);
    }
};

/// Shrinks a row that has grown wider than its parent.
class KeepInside : public Component {
    // Rescales whenever the row's own rectangle changes, as when its text does. In a parent 360
    // wide the room is 340, so a row of 400 is scaled to 0.85 and one of 300 goes back to 1. A
    // parent with no room yet also gives 1, which avoids a zero or negative scale.
    void OnCreate() override {
        RectOf(*this).onResized.Subscribe(*this, [this] {
            const float room = RectOf(*GetNode().Parent()).Size().x - 2 * kButtonRim.left;
            const float width = RectOf(*this).Size().x;
            GetNode().SetLocalScale(room > 0 && width > room ? room / width : 1);
        });
    }
};

/// An odd number of stripes, so that both ends are coloured.
void Awning(Node& parent, Tone tone, const Anchoring& at) {
    constexpr float kStripeWidth = 104;
    Node& awning = AddRect(parent, "Awning", at);
    // Setting the lowest bit rounds an even count up: 900 wide gives 8, which becomes 9 stripes of
    // 100. An awning narrower than one stripe still gets 1.
    const int stripes = Truncate(RectOf(awning).Size().x / kStripeWidth) | 1;
    const auto share = [stripes](int i) { return static_cast<float>(i) / static_cast<float>(stripes); };
    const auto stripe = [&](int i, Vec2 growth, float drop) {
        return Anchoring{{share(i), 0}, {share(i + 1), 1}, kCenter, {0, -drop}, growth};
    };
    const Sprite scallop = WidgetSprite("Awning");
    // Shadow, ink and colour are three separate passes. Each ink shape is 14 wider than its share,
    // so if ink and colour were added stripe by stripe, the ink of one would cover the edge of its
    // neighbour's colour. The outermost two stripes cast no shadow.
    for (int i = 1; i + 1 < stripes; ++i) Picture(awning, scallop, stripe(i, {8, -30}, 34), kInk.WithAlpha(0.13f));
    for (int i = 0; i < stripes; ++i) Picture(awning, scallop, stripe(i, {14, 7}, 3.5f), kInk);
    for (int i = 0; i < stripes; ++i) {
        Picture(awning, scallop, stripe(i, {1, 0}, 0), i % 2 == 0 ? ColorOf(tone) : kWhite);
    }
    // The shaded capsule is 38 high on an ink one of 52, which leaves an outline of 7 above and
    // below.
    Plate(awning, kInk, Across(1, 26, 52, -18), kCapsule);
    Plate(awning, ShadeOf(tone), Across(1, 19, 38, -11), kCapsule);
}

Image& BarFill(Node& bar, Color color) {
    // The inset is a sixth of the height up to 7, so a thin bar keeps two thirds of its height for
    // the fill: 30 high gives 5, and from 42 upwards it stays 7.
    Image& fill = Picture(bar, WidgetSprite("BarFill"), Stretched(std::min(7.0f, HeightOf(bar) / 6)), color);
    fill.GetNode().name = "Fill";
    return fill;
}

Node& Lineup(Node& parent, std::string name, const Anchoring& at, const LayoutRules& rules) {
    Node& node = AddRect(parent, std::move(name), at);
    node.Add<Layout>(rules);
    return node;
}

} // namespace

Color ColorOf(Tone tone) { return SwatchOf(tone).color; }

Color ShadeOf(Tone tone) { return SwatchOf(tone).shade; }

// The swatch's name is part of the sprite's, as in "Widgets/ButtonRed", so renaming a swatch
// changes the sprite that is looked up.
Sprite ButtonSprite(Tone tone) { return WidgetSprite(std::string("Button") + SwatchOf(tone).name); }

Sprite WidgetSprite(const std::string& name) { return PerRun<Sprites>().At("Widgets/" + name); }

Canvas& Overlay(Node& root, int sortOrder) {
    Canvas& canvas = root.Add<Canvas>(Placement::Overlay, sortOrder);
    canvas.CoverScreen();
    root.layer = LayerNamed("UI");
    return canvas;
}

// The safe area's fractions serve directly as anchors, so the frame fits it only under a parent
// that covers the whole screen. They are read once, when the frame is made.
Node& SafeFrame(Node& parent) {
    const Rect safe = SafeAreaFractions();
    return AddRect(parent, "SafeFrame", {.anchorMin = safe.min, .anchorMax = safe.Max(), .sizeDelta = {0, 0}});
}

Node& WorldCanvas(Node& parent, std::string name, Vec3 localPosition, Vec2 size, Facing facing, float scale) {
    constexpr Vec3 kParkView{43.3f, 45, 0};
    const bool upright = facing == Facing::Camera;
    Node& node = AddRect(parent, std::move(name), Sized(size.x, size.y));
    node.layer = LayerNamed("UI");
    node.SetLocalPosition(localPosition).SetLocalScale(scale);
    if (upright) {
        // This rotation is set in the world, not relative to the parent, so the canvas faces the
        // view even under a turned parent. The flat one below is laid down relative to its parent.
        node.SetRotation(Euler(kParkView));
    } else {
        node.SetLocalRotation(Euler(90, 0, 0));
    }
    node.Add<Canvas>(upright ? Placement::WorldOnTop : Placement::World);
    return node;
}

// The node must already have its canvas, as one from WorldCanvas does. Only placement and order
// change, so a canvas flat on the ground stays flat.
void ReadsOverThePark(Node& canvas) {
    Canvas& painter = canvas.Get<Canvas>();
    painter.placement = Placement::WorldOnTop;
    painter.sortOrder = kOverBubbles;
}

Image& Picture(Node& parent, Sprite sprite, const Anchoring& at, Color tint) {
    // The sprite's name has to be read here, before the sprite is moved into the image.
    Image& image = AddWidget<Image>(parent, sprite ? sprite.Name() : "Picture", at);
    image.sprite = std::move(sprite);
    image.color = tint;
    return image;
}

Image& Icon(Node& parent, Sprite sprite, const Anchoring& at, Color tint) {
    Image& image = Picture(parent, std::move(sprite), at, tint);
    image.keepAspect = true;
    return image;
}

Image& Plate(Node& parent, Color color, const Anchoring& at, float radius) {
    Image& image = Picture(parent, WidgetSprite("Round"), at, color);
    // The sprite's corners are scaled from their own radius to the one asked for: 36 gives 36 /
    // 62, about 0.58.
    image.borderScale = radius / kRoundSpriteRadius;
    return image;
}

Image& Panel(Node& parent, const Anchoring& at) {
    Image& image = Picture(parent, WidgetSprite("Panel"), at);
    image.blocksPointer = true;
    return image;
}

Image& Card(Node& parent, const Anchoring& at, Color tint) { return Picture(parent, WidgetSprite("Card"), at, tint); }

Image& Bubble(Node& parent, const Anchoring& at) {
    Image& bubble = Picture(parent, WidgetSprite("Bubble"), at);
    // The tail is 40 high and centred 8 below the edge, so 28 of it hangs out and 12 overlaps the
    // bubble. Ignoring layout keeps it in place if the bubble's node arranges its children.
    RectOf(Picture(bubble.GetNode(), WidgetSprite("Tail"), CenteredAt(kBottom, {0, -8}, {64, 40}))).ignoreLayout = true;
    return bubble;
}

Image& Dimmer(Node& parent) {
    Image& veil = AddWidget<Veil>(parent, "Dimmer", Stretched());
    veil.color = Rgb(0x25106E, 0.7f);
    veil.blocksPointer = true;
    return veil;
}

// The angle comes from the clock and not from adding up steps, so all rays turn in unison, once in
// about 26 seconds. The remainder is taken in double before narrowing, which keeps the motion
// smooth after a long run: at 100 seconds, -1400 becomes -320.
void TurningRays::OnUpdate() {
    constexpr double kDegreesPerSecond = -14;
    GetNode().SetLocalRotation(Euler(0, 0, static_cast<float>(std::fmod(RealTime() * kDegreesPerSecond, 360))));
}

Image& Sunburst(Node& parent, const Anchoring& at, Color tint) {
    Image& rays = AddWidget<TurningRays>(parent, "Sunburst", at);
    rays.sprite = WidgetSprite("Rays");
    rays.color = tint;
    rays.keepAspect = true;
    return rays;
}

Label& Text(Node& parent, std::string text, float size, const Anchoring& at, Vec2 align) {
    constexpr Ink kOutlined{.weight = 0.022f, .outline = 0.105f, .outlineColor = kInk, .drop = 0.06f};
    Label& label = AddWidget<Label>(parent, "Text", at);
    return label.SetStyle({.size = size, .align = align, .ink = kOutlined}).SetText(std::move(text));
}

Label& Caption(Node& parent, std::string text, const Anchoring& at, float size, Vec2 align) {
    Label& label = AddWidget<Label>(parent, "Caption", at);
    label.color = kInk;
    return label.SetStyle({.size = size, .align = align, .wrap = true}).SetText(std::move(text));
}

// SetStyle takes a whole style, so the present one is copied and one field changed; size,
// alignment and ink survive.
Label& Fitted(Label& label, Fit fit) {
    TextStyle style = label.Style();
    style.fit = fit;
    return label.SetStyle(style);
}

Label& Wrapped(Label& label) {
    TextStyle style = label.Style();
    style.wrap = true;
    return label.SetStyle(style);
}

Label& Ribbon(Node& parent, std::string title, Tone tone, const Anchoring& at) {
    Node& band = Picture(parent, WidgetSprite("Ribbon"), at, ColorOf(tone)).GetNode();
    Picture(band, WidgetSprite("RibbonTrim"), Stretched());
    // The ribbon's measures are for a height of 150. A band 75 high has a unit of 0.5, which
    // halves the folds to 52 and the type to about 35.
    const float unit = HeightOf(band) / 150;
    const Insets folds{.left = 104 * unit, .right = 104 * unit, .top = 8 * unit, .bottom = 36 * unit};
    return Text(band, std::move(title), kTitleType * unit * 0.92f, Stretched(folds));
}

ButtonParts BlankButton(Node& parent, Tone tone, const Anchoring& at) {
    Button& button = AddWidget<Button>(parent, "Button", at);
    Image& plate = Picture(button.GetNode(), ButtonSprite(tone), Stretched());
    button.face = plate.GetNode();
    // The sprite's corners, and with them its lip, shrink on a small button.
    const Vec2 size = RectOf(button).Size();
    // Below 120 on its shorter side a button shrinks its corners and rim: 200 by 60 gives 0.5 and
    // a bottom rim of 13. A button without a size yet gets a unit of 0, for which the plate keeps
    // its normal border.
    const float unit = Clamp01(std::min(size.x, size.y) / 120);
    plate.borderScale = unit > 0 ? unit : 1;
    const Insets rim{kButtonRim.left * unit, kButtonRim.right * unit, kButtonRim.top * unit, kButtonRim.bottom * unit};
    // The face is a child of the plate, so whatever is put on it squashes along with the plate.
    return {button, plate, AddRect(plate.GetNode(), "Face", Stretched(rim))};
}

ButtonParts TextButton(Node& parent, std::string text, Tone tone, const Anchoring& at, Sprite icon) {
    ButtonParts parts = BlankButton(parent, tone, at);
    const float height = HeightOf(parts.face);
    // On a button 144 high the face is 110, and 0.56 of that is 61.6, so the cap of 58 applies.
    const float typeSize = std::min(kLargeType, height * 0.56f);
    if (!icon) {
        parts.label = Text(parts.face, std::move(text), typeSize, Stretched({.left = 20, .right = 20}));
        return parts;
    }
    Node& row = Row(parts.face, Sized(0, height), 14, kCenter, Fit::Width);
    // Added while the row is still empty, so that it also hears the row grow to its first width.
    row.Add<KeepInside>();
    parts.icon = Icon(row, std::move(icon), Sized(height * 0.78f, height * 0.78f));
    parts.label = Fitted(Text(row, std::move(text), typeSize, Sized(0, height)));
    return parts;
}

ButtonParts IconButton(Node& parent, Sprite icon, Tone tone, const Anchoring& at) {
    ButtonParts parts = BlankButton(parent, tone, at);
    parts.icon = Icon(parts.face, std::move(icon), Stretched(HeightOf(parts.face) * 0.09f));
    return parts;
}

ButtonParts CloseButton(Node& parent, const Anchoring& at) {
    ButtonParts parts = IconButton(parent, WidgetSprite("Cross"), Tone::Red, at);
    parts.button.GetNode().name = "Close";
    return parts;
}

Button& Tappable(Node& widget) {
    RectOf(widget);
    return widget.Add<Button>();
}

PopupParts Popup(Node& root, std::string title, Vec2 size, const PopupLook& look) {
    Canvas& canvas = Overlay(root, look.sortOrder);
    // The dimmer is made before PopupWindow adds anything to the canvas, and so lies behind the
    // stall.
    return PopupWindow(canvas, Dimmer(root), std::move(title), size, look);
}

PopupParts PopupWindow(Canvas& canvas, Image& dimmer, std::string title, Vec2 size, const PopupLook& look) {
    // The title's band rises this far over the stall; the two are centred together.
    constexpr float kTitleRise = 85;
    // Found by name so that further stalls on this canvas share one room. Renaming the node would
    // make the next stall build a second.
    Ref<Node> room = canvas.GetNode().Find("StallRoom");
    if (!room) {
        room = SafeFrame(canvas.GetNode());
        room->name = "StallRoom";
        RectOf(*room).SetInsets({.top = kCountersRoom, .bottom = kBannerRoom});
    }
    // Lowering the window by half the title's rise centres both. A window 900 high spans 407.5
    // above the middle to 492.5 below it, and the title's top reaches 492.5 above.
    Node& window = AddRect(*room, "Window", CenteredAt(kCenter, {0, -kTitleRise / 2}, size));
    Panel(window, Stretched({.top = 20}));
    Node& body = AddRect(window, "Body", Stretched({.left = 50, .right = 50, .top = 170, .bottom = 60}));
    Awning(window, look.tone, Across(1, -10, 136, -8));
    // The band is yellow unless the awning is yellow or orange, where it would hardly stand out.
    const Tone bandTone = look.tone == Tone::Yellow || look.tone == Tone::Orange ? Tone::Pink : Tone::Yellow;
    // The band's centre is 10 above the window's top, and half its height of 150 more makes the
    // rise of 85. A window 880 wide gets a band of 710; from 890 on it stays 720.
    Label& label = Ribbon(window, std::move(title), bandTone,
                          CenteredAt(kTop, {0, kTitleRise - 75}, {std::min(size.x - 170, 720.0f), 150}));

    PopupParts parts{canvas, dimmer, window, label, body};
    if (look.closable) parts.close = CloseButton(window, CenteredAt(kTopRight, {-20, 6}, {120, 128})).button;
    return parts;
}

PillParts Pill(Node& parent, Sprite icon, std::string text, const Anchoring& at) {
    Node& root = Plate(parent, kInk, at, kCapsule).GetNode();
    root.name = "Pill";
    Plate(root, kTrack, Stretched(6), kCapsule);
    const float height = HeightOf(root);
    // The icon below is 1.3 heights wide and centred at 0.32, so it ends at 0.97 of the height.
    // The text starts at one full height, just clear of it.
    Label& label = Text(root, std::move(text), height * 0.62f, Stretched({.left = height, .right = height * 0.35f}));
    Image& image = Icon(root, std::move(icon), CenteredAt(kMiddleLeft, {height * 0.32f, 0}, Vec2{height * 1.3f}));
    return {root, image, label};
}

BarParts ProgressBar(Node& parent, Tone tone, const Anchoring& at, float amount) {
    Node& root = Plate(parent, kInk, at, kCapsule).GetNode();
    root.name = "Bar";
    BarFill(root, kTrack).GetNode().name = "Track";
    Image& fill = BarFill(root, ColorOf(tone));
    fill.fillAmount = amount;
    return {root, fill, Text(root, "", HeightOf(root) * 0.62f, Stretched({.left = 16, .right = 16}))};
}

Image& BackFill(const BarParts& bar, Color color) {
    Image& fill = BarFill(bar.root, color);
    fill.fillAmount = 0;
    // Child 0 is the track from ProgressBar, so index 1 puts the new fill over the track and
    // behind every earlier fill.
    fill.GetNode().SetSiblingIndex(1);
    return fill;
}

Node& Row(Node& parent, const Anchoring& at, float spacing, Vec2 align, Fit fit) {
    return Lineup(parent, "Row", at, {.axis = Axis::Horizontal, .spacing = spacing, .align = align, .fit = fit});
}

Node& Column(Node& parent, const Anchoring& at, float spacing, Vec2 align, Fit fit) {
    return Lineup(parent, "Column", at, {.axis = Axis::Vertical, .spacing = spacing, .align = align, .fit = fit});
}

ScrollParts ScrollList(Node& parent, Axis axis, const Anchoring& at, float spacing) {
    ScrollView& view = AddWidget<ScrollView>(parent, "ScrollView", at);
    Node& frame = view.GetNode();
    frame.Add<Mask>();
    // Anchored along the frame's left edge, the row takes the frame's height and grows rightwards
    // from a width of zero.
    const Anchoring alongLeftEdge{kBottomLeft, kTopLeft, kMiddleLeft, {0, 0}, {0, 0}};
    Node& content = axis == Axis::Horizontal ? Row(frame, alongLeftEdge, spacing, kCenter, Fit::Width)
                                             : Column(frame, Across(1, 0, 0), spacing, kCenter, Fit::Height);
    view.axis = axis;
    view.content = RectOf(content);
    return {view, content, *content.Get<Layout>()};
}

} // namespace content::widgets
