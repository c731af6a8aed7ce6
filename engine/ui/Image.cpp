/*
 * Paints an image in one of three ways: a fan of triangles for a partial radial fill, nine boxes
 * for a sprite with a border, or else a single box. Straight fills go through FilledPart, which
 * gives the part to keep as fractions of the rectangle; the single box cuts its texture
 * coordinates by the same fractions. DrawnBox stands apart from painting and gathers the screen
 * boxes of a widget's images into one.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/Pen.h"

namespace engine::ui {
namespace {

Rect PartOf(const Rect& whole, const Rect& fractions) {
    return {whole.min + whole.size * fractions.min, whole.size * fractions.size};
}

Rect Fitted(const Rect& area, Vec2 shape) {
    // The tighter axis sets the scale. A 200 by 100 shape in a 100 by 100 area gets min(0.5, 1) =
    // 0.5 and is drawn 100 by 50, centred.
    const Vec2 size = shape * std::min(area.size.x / shape.x, area.size.y / shape.y);
    return {area.Center() - size * 0.5f, size};
}

/// Whether two boxes share a point, an edge or a corner being enough.
bool Touch(const Rect& a, const Rect& b) {
    return glm::all(glm::lessThanEqual(a.min, b.Max())) && glm::all(glm::lessThanEqual(b.min, a.Max()));
}

/// The point on the edge of the unit square, that many turns clockwise from the middle of its top.
Vec2 OnRim(float turns) {
    const Vec2 direction{std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)};
    // Dividing by the larger component pushes the direction out from the circle to the square. An
    // eighth of a turn gives about (0.71, 0.71), which becomes (1, 1) and lands on the top right
    // corner. Negative turns run anticlockwise.
    return kCenter + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

} // namespace

void Image::Paint(Pen& pen, const Rect& area) const {
    // Written as a negation so that a NaN fill is turned away too. Empty areas must stop here,
    // since PaintSliced divides by the size.
    if (!(fillAmount > 0) || area.size.x <= 0 || area.size.y <= 0) return;
    const Rect shown = keepAspect && sprite ? Fitted(area, sprite.Size()) : area;
    const SpriteBorder border = sprite.Border();
    const bool radial = fillMethod == FillMethod::Clockwise || fillMethod == FillMethod::Anticlockwise;

    // A full radial fill needs no fan and falls through to the other branches, where FilledPart
    // gives the whole rectangle. A partial one is drawn as a fan even if the sprite has a border,
    // which is then not sliced.
    if (radial && fillAmount < 1) {
        PaintSector(pen, shown);
    } else if (border.left + border.right + border.top + border.bottom > 0) {
        PaintSliced(pen, shown);
    } else {
        const bool repeats = std::min(uvRect.min.x, uvRect.min.y) < 0 || std::max(uvRect.Max().x, uvRect.Max().y) > 1;
        pen.Use(sprite, repeats ? Fill::Tiled : Fill::Picture);
        pen.Box(PartOf(shown, FilledPart(fillAmount)), PartOf(uvRect, FilledPart(fillAmount)), color);
    }
}

bool Image::HidesItsRect() const {
    // A sprite that keeps its aspect may leave bars of the rectangle unpainted, so it never counts
    // as hiding it.
    return (opaque || !sprite) && color.a >= 1 && fillAmount >= 1 && !(keepAspect && sprite);
}

Rect Image::FilledPart(float amount) const {
    amount = Clamp01(amount);
    switch (fillMethod) {
        case FillMethod::Leftwards: return {{1 - amount, 0}, {amount, 1}};
        case FillMethod::Upwards: return {{0, 0}, {1, amount}};
        case FillMethod::Downwards: return {{0, 1 - amount}, {1, amount}};
        // Takes Rightwards, and the radial methods once they are full.
        default: return {{0, 0}, {amount, 1}};
    }
}

void Image::PaintSliced(Pen& pen, const Rect& whole) const {
    const SpriteBorder border = sprite.Border();
    const Vec2 low{border.left, border.bottom};
    const Vec2 high{border.right, border.top};
    // The floor avoids a division by zero on an axis without borders; its room then comes out huge
    // and leaves the other axis to limit the scale.
    const Vec2 room = whole.size / glm::max(low + high, 1e-3f);
    // One scale for both axes keeps the corners in shape. Borders of 30 and 30 in a width of 40
    // give 40 / 60, so each end is drawn 20 wide.
    const float scale = std::min({borderScale, room.x, room.y});
    const Vec2 ends = (low + high) * scale / whole.size;
    const bool upright = fillMethod == FillMethod::Upwards || fillMethod == FillMethod::Downwards;
    // The fill runs from the two ends alone up to the full length, so the ends are never cut. With
    // a length of 200 and ends of 20 each, they take 0.2 of it; a fill of 0.5 gives 0.6, or 120.
    const Rect area = PartOf(whole, FilledPart(Lerp(upright ? ends.y : ends.x, 1.0f, fillAmount)));
    const std::array<Vec2, 4> cuts{area.min, area.min + low * scale, area.Max() - high * scale, area.Max()};
    const std::array<Vec2, 4> uvs{Vec2{0}, low / sprite.Size(), 1.0f - high / sprite.Size(), Vec2{1}};
    const auto cell = [](const std::array<Vec2, 4>& lines, std::size_t column, std::size_t row) {
        const Vec2 corner{lines[column].x, lines[row].y};
        return Rect{corner, Vec2{lines[column + 1].x, lines[row + 1].y} - corner};
    };

    pen.Use(sprite);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // A missing border makes cells of no width or height, which Pen::Box drops.
            pen.Box(cell(cuts, column, row), cell(uvs, column, row), color);
        }
    }
}

void Image::PaintSector(Pen& pen, const Rect& area) const {
    const float way = fillMethod == FillMethod::Clockwise ? 1 : -1;
    const auto point = [&](Vec2 at) { return Pen::Point{area.min + area.size * at, uvRect.min + uvRect.size * at}; };
    // An eighth of a turn never goes round a corner of the rectangle.
    constexpr float kEighth = 0.125f;
    pen.Use(sprite);
    // A fill of 0.3 makes three slices, ending at 0.125, 0.25 and 0.3 of a turn. Each is a quad
    // with two corners at the centre, which makes it a triangle.
    for (int slice = 0; static_cast<float>(slice) * kEighth < fillAmount; ++slice) {
        const float from = static_cast<float>(slice) * kEighth;
        const float to = std::min(from + kEighth, fillAmount);
        pen.Quad({point(kCenter), point(OnRim(from * way)), point(OnRim(to * way)), point(kCenter)}, color);
    }
}

Rect DrawnBox(Node& widget) {
    Rect box = RectOf(widget).ScreenRect();
    std::vector<Rect> parts;
    for (const Ref<Image>& part : widget.GetAllInChildren<Image>()) {
        if (part->IsEnabled()) parts.push_back(RectOf(part->GetNode()).ScreenRect());
    }
    // Each part that touches what is gathered so far, until none is left that does.
    for (bool grew = true; grew;) {
        grew = false;
        for (auto part = parts.begin(); part != parts.end();) {
            if (!Touch(box, *part)) {
                ++part;
                continue;
            }
            const Vec2 low = glm::min(box.min, part->min);
            box = {low, glm::max(box.Max(), part->Max()) - low};
            part = parts.erase(part);
            grew = true;
        }
    }
    return box;
}

} // namespace engine::ui
