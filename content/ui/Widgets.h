#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

// The family that every screen is built from. Each call adds a last child to `parent`; lengths are canvas units, of
// which a portrait screen shows at least 1080 by 1920. One `using namespace content::widgets;` also brings in the
// toolkit, with its anchorings At, CenteredAt, Sized, Stretched and Across:
//
//     const PopupParts popup = Popup(root, "Level up!", {880, 900});
//     Caption(popup.body, "A reward is waiting", Across(1, -20, 120));
//     view.claimButton = TextButton(popup.body, "Claim", Tone::Green, CenteredAt(kBottom, {0, 90},
//     kButtonSize)).button;
namespace content::widgets {

using namespace engine::ui;
using engine::Color;
using engine::Node;
using engine::Sprite;
using engine::Vec2;

enum class Tone { Green, Blue, Yellow, Orange, Pink, Red, Purple, Gray, White };

/// Outlines, and type on light ground.
inline constexpr Color kInk = engine::Rgb(0x3B2A63);
inline constexpr Color kSoftInk = engine::Rgb(0x8A6A86);
/// The ground of panels, and of the wells sunk into them.
inline constexpr Color kCream = engine::Rgb(0xFFF7E6);
inline constexpr Color kSand = engine::Rgb(0xF7E2BF);

inline constexpr float kTitleType = 76;
inline constexpr float kLargeType = 58;
inline constexpr float kBodyType = 44;
inline constexpr float kSmallType = 34;

inline constexpr Vec2 kButtonSize{380, 144};
inline constexpr Vec2 kIconButtonSize{136, 144};

/// The height that the counters take from the top of the safe area. They are drawn over every popup.
inline constexpr float kCountersRoom = 256;
/// The height that a banner takes from the bottom of the screen. It is drawn over everything.
inline constexpr float kBannerRoom = 190;
/// The band just above the banner's room where toasts stand, across the screen: no button of the HUD lies in it.
inline constexpr float kToastRoom = 160;

Color ColorOf(Tone tone);
/// The darker lip of that tone, which also reads well as type on cream.
Color ShadeOf(Tone tone);
/// Nine-sliced. The white one takes a tint.
Sprite ButtonSprite(Tone tone);
/// One of the family's own: "Round" (white, nine-sliced), "Disc", "Glow", "Rays", "Sparkle", "Cross", "Chevron"
/// (pointing right), "Tail" (of a speech bubble), "Bubble", "Panel", "Card", "BarFill".
Sprite WidgetSprite(const std::string& name);

/// Makes `root` an overlay canvas.
Canvas& Overlay(Node& root, int sortOrder);
/// A child that covers the screen's safe area.
Node& SafeFrame(Node& parent);

enum class Facing { Camera, Sky };
/// The canvases in the park that face the camera - the bubbles over visitors, staff and rides, the signs, the badges -
/// paint at order 0; what must be read over them paints at this one, and a pad's price, which ranks above any other
/// figure, at the next.
inline constexpr int kOverBubbles = 1;
/// A canvas in the park, upright for the park's camera or flat on the ground. At the default scale a canvas unit
/// looks as large as one of an overlay. One that faces the camera is drawn over the scenery. Returns its node.
Node& WorldCanvas(Node& parent, std::string name, engine::Vec3 localPosition, Vec2 size, Facing facing = Facing::Camera,
                  float scale = 0.0057f);

/// Makes a canvas in the park, one that faces the camera or one flat on the ground, a figure that reads whole wherever
/// it lies on the screen: over every mesh, the player's figure among them, and over the bubbles and badges.
void ReadsOverThePark(Node& canvas);

/// A sprite stretched, or nine-sliced, over the rectangle.
Image& Picture(Node& parent, Sprite sprite, const Anchoring& at, Color tint = engine::kWhite);
/// A sprite that keeps its shape.
Image& Icon(Node& parent, Sprite sprite, const Anchoring& at, Color tint = engine::kWhite);
/// A flat rounded rectangle; with a large radius, a capsule or a disc.
Image& Plate(Node& parent, Color color, const Anchoring& at, float radius = 36);
/// A thick cream board that blocks the pointer. Keep its contents 40 from the edges.
Image& Panel(Node& parent, const Anchoring& at);
/// A light tile with a lip, to lie on a panel.
Image& Card(Node& parent, const Anchoring& at, Color tint = engine::kWhite);
/// A white speech bubble with its tail below.
Image& Bubble(Node& parent, const Anchoring& at);
/// Darkens and blocks everything behind it, even while an ancestor is scaled down to pop in.
Image& Dimmer(Node& parent);
/// Rays that turn all the time. Whichever way they have turned, they are drawn within the circle that their square
/// holds.
class TurningRays : public Image {
    void OnUpdate() override;
};
/// Slowly turning rays, to stand behind a prize.
Image& Sunburst(Node& parent, const Anchoring& at, Color tint = engine::Rgb(0xFFD75E));

/// Outlined white type on one line, which shrinks to fit. Set the label's colour to fill it differently.
Label& Text(Node& parent, std::string text, float size, const Anchoring& at, Vec2 align = kCenter);
/// Plain dark type for light ground, which wraps and then shrinks to fit.
Label& Caption(Node& parent, std::string text, const Anchoring& at, float size = kBodyType, Vec2 align = kCenter);
/// Makes a label's rectangle follow its text, as in a row.
Label& Fitted(Label& label, Fit fit = Fit::Width);
Label& Wrapped(Label& label);
/// A title on a band with folded ends, about 150 high.
Label& Ribbon(Node& parent, std::string title, Tone tone, const Anchoring& at);

struct ButtonParts {
    Button& button; ///< Its node is the widget's root, named "Button": rename it freely.
    Image& image; ///< The plate. Its node squashes when pressed.
    Node& face; ///< The top of the plate, above the lip: further contents go here.
    engine::Ref<Label> label;
    engine::Ref<Image> icon;
};

/// An empty thick rounded button.
ButtonParts BlankButton(Node& parent, Tone tone, const Anchoring& at);
/// With an icon, the icon and the text stay centred together whatever the text becomes.
ButtonParts TextButton(Node& parent, std::string text, Tone tone, const Anchoring& at, Sprite icon = {});
ButtonParts IconButton(Node& parent, Sprite icon, Tone tone, const Anchoring& at);
ButtonParts CloseButton(Node& parent, const Anchoring& at);
/// Makes any widget a button.
Button& Tappable(Node& widget);

struct PopupParts {
    Canvas& canvas;
    Image& dimmer;
    Node& window; ///< Holds all but the dimmer: scale this to pop it in.
    Label& title;
    Node& body; ///< The free room under the awning: 100 narrower and 230 lower than the window.
    engine::Ref<Button> close;
};

struct PopupLook {
    Tone tone = Tone::Pink;
    bool closable = true;
    int sortOrder = 10;
};

/// Makes `root` a canvas with a dimmer and a fairground stall: a panel under a striped awning, in the middle of the
/// room between the counters and the banner, which is 1474 high on the shortest screen. The stall must stay inside it
/// as it swells to open (by 0.15) and to close (by 0.2), with its title, which rises 85 over it: one that swells by a
/// fifth is at most 1140 high, one that only opens so at most 1195.
PopupParts Popup(Node& root, std::string title, Vec2 size, const PopupLook& look = {});
/// A further stall on a popup's canvas, for a popup that shows one of several.
PopupParts PopupWindow(Canvas& canvas, Image& dimmer, std::string title, Vec2 size, const PopupLook& look = {});

struct PillParts {
    Node& root;
    Image& icon;
    Label& label;
};

/// A counter: a dark capsule with an icon over its left end. About 300 by 84.
PillParts Pill(Node& parent, Sprite icon, std::string text, const Anchoring& at);

struct BarParts {
    Node& root;
    Image& fill; ///< Set its fillAmount.
    Label& label; ///< Over the middle; empty at first.
};

BarParts ProgressBar(Node& parent, Tone tone, const Anchoring& at, float amount = 0);
/// A further fill for a bar, behind those that it has.
Image& BackFill(const BarParts& bar, Color color);

/// The node that takes the children. Its Layout has the remaining rules.
Node& Row(Node& parent, const Anchoring& at, float spacing = 16, Vec2 align = kCenter, Fit fit = Fit::None);
Node& Column(Node& parent, const Anchoring& at, float spacing = 16, Vec2 align = kCenter, Fit fit = Fit::None);

struct ScrollParts {
    ScrollView& view;
    Node& content; ///< A row or column that grows with its children, from the left or the top.
    Layout& layout;
};

ScrollParts ScrollList(Node& parent, Axis axis, const Anchoring& at, float spacing = 16);

} // namespace content::widgets
