#pragma once

#include <map>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/text/GlyphSource.h"

namespace engine::ui {

/// The characters drawn so far, as distance fields on a few sprites: PerRun<GlyphAtlas>(). One field serves every
/// size, weight and outline.
class GlyphAtlas {
public:
    struct Glyph {
        Sprite page; ///< None for a character without ink.
        Rect uv;
        Rect box; ///< In ems from the pen on the baseline.
    };

    const Glyph& Get(const std::string& font, char32_t character);
    /// The value of a field at that many ems outside its shape.
    static float EdgeAt(float ems);

private:
    Glyph Add(const GlyphImage& image);
    glm::ivec2 Allot(glm::ivec2 size);

    std::map<std::string, std::map<char32_t, Glyph>> fonts;
    Sprite page;
    glm::ivec2 cursor{0, 0};
    int shelfHeight = 0;
};

} // namespace engine::ui
