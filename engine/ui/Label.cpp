/*
 * Shapes text when it is needed and draws each glyph as a box with a distance-field fill. A new
 * text or style drops the cached shape, then lets Reflow resize the rectangle if the style fits it
 * to the text. Paint shapes again when the cache is empty or was made for another size.
 */
#include "engine/ui/Label.h"

#include "engine/core/PerRun.h"
#include "engine/ui/Pen.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/ShapedText.h"

namespace engine::ui {

Label& Label::SetText(std::string newText) {
    if (text == newText) return *this;
    text = std::move(newText);
    shaped.reset();
    Reflow();
    return *this;
}

Label& Label::SetStyle(const TextStyle& newStyle) {
    style = newStyle;
    shaped.reset();
    Reflow();
    return *this;
}

Vec2 Label::PreferredSize() const {
    TextStyle fullSize = style;
    // Shrinking is switched off so that the answer does not depend on how small the text would get
    // in the present rectangle. Typeset measures in ems, hence the multiplication by the type
    // size.
    fullSize.shrink = false;
    return Typeset(text, fullSize, RectOf(*this).Size()).size * style.size;
}

void Label::Paint(Pen& pen, const Rect& area) const {
    if (!shaped || shapedRoom != area.size) {
        shaped = std::make_shared<ShapedText>(Typeset(text, style, area.size));
        shapedRoom = area.size;
    }
    const float em = shaped->typeSize;
    // The alignment shares out the spare room: with 100 units of width, text 60 wide and an
    // alignment of 0.5, the text starts 20 in.
    const Vec2 corner = area.min + (area.size - shaped->size * em) * style.align;
    GlyphAtlas& atlas = PerRun<GlyphAtlas>();

    const auto coat = [&](float spread, float drop, std::optional<Color> paint) {
        for (const Letter& letter : shaped->letters) {
            if (letter.character <= ' ') continue;
            const GlyphAtlas::Glyph& glyph = atlas.Get(style.font, letter.character);
            if (!glyph.page) continue;
            const Vec2 start = corner + (letter.position + glyph.box.min - Vec2{0, drop}) * em;
            // The label's own alpha is left out here because the box below multiplies it into
            // every coat; otherwise it would count twice.
            const Color ink = paint.value_or(letter.color.value_or(color.WithAlpha(1)));
            pen.Use(glyph.page, Fill::DistanceField, GlyphAtlas::EdgeAt(spread));
            pen.Box({start, glyph.box.size * em}, glyph.uv, ink.WithAlpha(ink.a * color.a));
        }
    };
    const Ink& ink = style.ink;
    // The coats go from back to front: drop, outline, then the face, which alone keeps the
    // letters' own colours.
    if (ink.drop > 0) coat(ink.weight + ink.outline, ink.drop, ink.outlineColor);
    if (ink.outline > 0) coat(ink.weight + ink.outline, 0, ink.outlineColor);
    coat(ink.weight, 0, std::nullopt);
}

void Label::OnCreate() {
    RectOf(*this).onResized.Subscribe(*this, [this] { Reflow(); });
    Reflow();
}

void Label::Reflow() {
    if (style.fit == Fit::None) return;
    RectTransform& rect = RectOf(*this);
    // Only the fitted axes take the preferred size; the others keep what they have.
    const Vec2 size = glm::mix(rect.Size(), PreferredSize(), glm::bvec2{FitsWidth(style.fit), FitsHeight(style.fit)});
    // Stretched anchors give the size back a rounding error off, which must not count as another resize.
    constexpr float kTolerance = 0.01f;
    if (glm::distance(size, rect.Size()) > kTolerance) rect.SetSize(size);
}

} // namespace engine::ui
