#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class FillMethod { Rightwards, Leftwards, Upwards, Downwards, Clockwise, Anticlockwise };

/// A tinted sprite, or plain colour without one. A sprite with a border is nine-sliced.
class Image : public Graphic {
public:
    Sprite sprite;
    /// Fits the sprite into the rectangle instead of stretching it.
    bool keepAspect = false;
    /// Scales a nine-slice border. Corners that have no room shrink further, and stay in shape.
    float borderScale = 1;
    /// The part shown, from 0 to 1. A nine-sliced sprite gets shorter between its ends; any other is cut off.
    /// Radial fills start at twelve o'clock.
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Rightwards;
    /// The part of the sprite to show; it repeats outside 0 to 1. Not for nine-sliced sprites.
    Rect uvRect{{0, 0}, {1, 1}};
    /// The sprite has no see-through pixel. Such an image, or one of plain colour, that covers the whole screen unfaded
    /// hides the world and the overlays under it, which are then not drawn.
    bool opaque = false;

    void Paint(Pen& pen, const Rect& area) const override;
    /// Whether it paints every pixel of its rectangle, with nothing showing through.
    bool HidesItsRect() const;

private:
    void PaintSliced(Pen& pen, const Rect& whole) const;
    void PaintSector(Pen& pen, const Rect& area) const;
    Rect FilledPart(float amount) const;
};

/// The box on the screen that a widget is drawn in: its own, and that of each of its images that is shown and reaches
/// it, such as an icon that stands out of its plate. What flies across the screen from it or to it, a star on its way
/// to the star gauge, is no part of it until it lands.
Rect DrawnBox(Node& widget);

} // namespace engine::ui
