#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/TextStyle.h"

namespace engine::ui {

struct Letter {
    char32_t character = 0;
    std::optional<Color> color; ///< From a colour tag.
    float advance = 0;
    Vec2 position; ///< Of the pen on the baseline, from the lower left corner of the text.
};

/// Text broken into lines and aligned. Lengths are in ems.
struct ShapedText {
    std::vector<Letter> letters;
    Vec2 size;
    float typeSize = 0; ///< The em, in canvas units.
};

/// Sets the text at the style's size, or smaller if it may shrink and `room` is too tight. Bytes that are not UTF-8
/// show as U+FFFD, and a tag that is not understood as text.
ShapedText Typeset(std::string_view text, const TextStyle& style, Vec2 room);

} // namespace engine::ui
