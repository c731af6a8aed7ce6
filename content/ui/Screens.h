#pragma once

#include <string>

#include "content/ui/Widgets.h"

// The game's own screens, and what they share.
namespace content {

/// Registers the pooled screens and widgets, and the loading curtain.
void RegisterScreens();

void BuildSettings(engine::Node& root);
void BuildSocial(engine::Node& root);
void BuildSkinShop(engine::Node& root);
void BuildSkinCard(engine::Node& root);
void BuildBonusRow(engine::Node& root);
void BuildStageMap(engine::Node& root);
void BuildCurtain(engine::Node& root);

/// The sort orders of overlay canvases. An ordinary popup has 10.
namespace depth {
inline constexpr int kFloatingMoney = -1;
inline constexpr int kHud = 0;
inline constexpr int kFullScreen = 8;
inline constexpr int kSocial = 12;
/// Above the popups, so that a price is always seen beside the balance.
inline constexpr int kCounters = 15;
inline constexpr int kDeveloper = 40;
inline constexpr int kToast = 50;
inline constexpr int kCurtain = 100;
} // namespace depth

/// A sprite that every stage shares, by name.
engine::Sprite SharedSprite(const std::string& name);
/// A piece of one screen, such as "Map/Cloud".
engine::Sprite ScreenSprite(const std::string& name);

/// Names a button and has it call a member of `owner`.
template <class Owner, class Handler>
engine::ui::Button& Bind(engine::ui::Button& button, std::string name, Owner& owner, Handler handler) {
    button.GetNode().name = std::move(name);
    button.onClick.Subscribe(owner, [&owner, handler] { std::invoke(handler, owner); });
    return button;
}

/// The title of a screen that fills the window, at its top left. Returns the button that closes it.
engine::ui::Button& AddScreenHeader(engine::Node& canvas, std::string title);

/// A speech bubble that is drawn this far beyond its rectangle, so that it can share a node with its label.
engine::ui::Image& AddBackdrop(engine::Node& node, engine::Vec2 margin);
/// Where a graphic paints on the screen: its node's rectangle, beyond it for a speech bubble's backdrop, or the square
/// within its rectangle that turning rays keep to whichever way they have turned.
engine::Rect PaintedRect(const engine::ui::Graphic& graphic);
/// Where the words of a label are drawn on the screen, as wide as they run within its rectangle; the whole rectangle of
/// a part that is no label.
engine::Rect InkBox(engine::Node& part);

} // namespace content
