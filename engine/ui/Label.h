#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextStyle.h"

namespace engine::ui {

struct ShapedText;

/// UTF-8 text. "<color=#rrggbb>" or "<color=#rrggbbaa>" up to "</color>" replaces the label's colour.
class Label : public Graphic {
public:
    const std::string& Text() const { return text; }
    Label& SetText(std::string newText);
    const TextStyle& Style() const { return style; }
    Label& SetStyle(const TextStyle& newStyle);

    /// The room that the text needs at its full size: wrapped at the rectangle's width, if it wraps.
    Vec2 PreferredSize() const;

    void Paint(Pen& pen, const Rect& area) const override;

private:
    void OnCreate() override;
    void Reflow();

    std::string text;
    TextStyle style;
    mutable std::shared_ptr<const ShapedText> shaped;
    mutable Vec2 shapedRoom;
};

} // namespace engine::ui
