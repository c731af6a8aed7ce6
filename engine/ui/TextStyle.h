#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine::ui {

/// Which sides of a rectangle follow what is in it.
enum class Fit { None, Width, Height, Both };

constexpr bool FitsWidth(Fit fit) { return fit == Fit::Width || fit == Fit::Both; }
constexpr bool FitsHeight(Fit fit) { return fit == Fit::Height || fit == Fit::Both; }

/// How the strokes of letters are inked. Lengths are fractions of the type size; together they reach 0.25 at most.
struct Ink {
    float weight = 0.012f; ///< Added to each side of a stroke.
    float outline = 0;
    Color outlineColor = Rgb(0x000000);
    float drop = 0; ///< The outline is repeated this much lower, as a shadow.

    bool operator==(const Ink&) const = default;
};

struct TextStyle {
    float size = 48; ///< Of the em, in canvas units.
    Vec2 align{0.5f, 0.5f}; ///< From (0, 0), bottom left, to (1, 1), top right.
    bool wrap = false;
    bool shrink = true; ///< Text too large for its rectangle is set smaller.
    Fit fit = Fit::None; ///< The rectangle takes the size of the text, at once.
    float lineHeight = 1.2f; ///< In ems.
    Ink ink;
    std::string font; ///< A font file to try before the usual ones.

    bool operator==(const TextStyle&) const = default;
};

} // namespace engine::ui
