#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::ui {

/// The shape of one character.
struct GlyphImage {
    int width = 0;
    int height = 0;
    /// Of its top left corner, in pixels right of the pen and up from the baseline.
    int left = 0;
    int top = 0;
    /// The top row first.
    std::vector<std::uint8_t> coverage;
};

/// The fonts: Use<GlyphSource>(). `font` is a file to try before the usual ones, or empty. A run that has no source
/// draws no text, and measures every character alike.
class GlyphSource {
public:
    /// The size of the em in a GlyphImage.
    static constexpr int kPixelsPerEm = 128;

    virtual ~GlyphSource() = default;

    /// How far the character moves the pen, in ems.
    virtual float Advance(const std::string& font, char32_t character) = 0;
    virtual GlyphImage Rasterize(const std::string& font, char32_t character) = 0;
};

} // namespace engine::ui
