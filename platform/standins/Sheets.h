#pragma once

#include <functional>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

// The few widgets from which the stand-ins build what they lay over the game. Each adds a last child.
namespace platform::sheets {

using namespace engine::ui;

/// Sort orders, above anything of a stage. Only full-screen sheets are above the boot screen too.
inline constexpr int kBannerDepth = 900;
inline constexpr int kNoticeDepth = 910;
inline constexpr int kFullScreenDepth = 2000;

inline constexpr engine::Color kInk = engine::Rgb(0x3B2A63);

/// Makes `root` an overlay that takes input whatever the game has switched off.
void Sheet(engine::Node& root, int depth);
/// Covers the screen and keeps the pointer from the game.
Image& Backdrop(engine::Node& parent, engine::Color color);
Image& Picture(engine::Node& parent, const std::string& spritePath, const Anchoring& at,
               engine::Color tint = engine::kWhite);
Image& Rounded(engine::Node& parent, engine::Color color, const Anchoring& at);
Label& Words(engine::Node& parent, std::string text, float size, engine::Color color, const Anchoring& at);
/// A capsule with a lip. Its node is named after its text.
void Choice(engine::Node& parent, const std::string& text, engine::Color color, const Anchoring& at,
            std::function<void()> onClick);

} // namespace platform::sheets
