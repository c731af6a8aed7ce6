/*
 * Measures and draws single glyphs with SDL2_ttf, at a fixed size of kPixelsPerEm. Advance and
 * Rasterize both choose their face through FontFor, so a character is measured in the font it is
 * drawn with. Fonts are opened on first use and kept in a map until the source goes.
 */
#include "platform/desktop/TtfGlyphSource.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <SDL_ttf.h>
#include <fmt/core.h>

using namespace engine::ui;

namespace platform {
namespace {

constexpr const char* kLatinFont = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr const char* kHangulFont = "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf";

struct TtfLibrary {
    TtfLibrary() {
        if (TTF_Init() != 0) throw std::runtime_error(fmt::format("Cannot start SDL2_ttf: {}", TTF_GetError()));
    }
    TtfLibrary(const TtfLibrary&) = delete;
    TtfLibrary& operator=(const TtfLibrary&) = delete;
    ~TtfLibrary() { TTF_Quit(); }
};

class TtfGlyphSource final : public GlyphSource {
public:
    TtfGlyphSource() {
        // Opening both fallbacks here means that FontFor has a font to return for any character.
        for (const char* file : {kLatinFont, kHangulFont}) {
            if (!Open(file)) throw std::runtime_error(fmt::format("Cannot open the font {}", file));
        }
    }

    float Advance(const std::string& font, char32_t character) override {
        int advance = 0;
        TTF_GlyphMetrics32(FontFor(font, character), character, nullptr, nullptr, nullptr, nullptr, &advance);
        // Pixels become fractions of an em, so the advance can be scaled to any text size. It is 0
        // if the metrics cannot be read.
        return static_cast<float>(advance) / kPixelsPerEm;
    }

    GlyphImage Rasterize(const std::string& font, char32_t character) override {
        TTF_Font* face = FontFor(font, character);
        int leftBearing = 0;
        int top = 0;
        TTF_GlyphMetrics32(face, character, &leftBearing, nullptr, nullptr, &top, nullptr);
        // The palette of a shaded surface runs from background to ink, so its bytes are the coverage.
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> cell(
            TTF_RenderGlyph32_Shaded(face, character, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
        if (!cell) return {};

        // The cell is a whole line high, and grows to the left and upwards only for a glyph that overhangs it.
        GlyphImage image{
            .width = cell->w, .left = std::min(leftBearing, 0), .top = std::max(top, TTF_FontAscent(face))};
        const auto row = [&](int y) { return static_cast<const std::uint8_t*>(cell->pixels) + y * cell->pitch; };
        const auto isBlank = [&](int y) { return std::count(row(y), row(y) + cell->w, 0) == cell->w; };
        // Blank rows are cut off above and below. With ink in rows 10 to 29 of 40, `first` is 10
        // and `end` is 30, so the height is 20 and the top moves down by 10. A wholly blank cell
        // ends with height 0 and no coverage.
        int first = 0;
        int end = cell->h;
        while (first < end && isBlank(first)) ++first;
        while (first < end && isBlank(end - 1)) --end;
        for (int y = first; y < end; ++y) image.coverage.insert(image.coverage.end(), row(y), row(y) + cell->w);
        image.top -= first;
        image.height = end - first;
        return image;
    }

private:
    using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

    /// Null for a file that is no font.
    TTF_Font* Open(const std::string& file) {
        // A file that failed to open stays in the map as null, so it is not tried again.
        const auto [entry, isNew] = fonts.try_emplace(file, nullptr, TTF_CloseFont);
        if (isNew) entry->second.reset(TTF_OpenFont(file.c_str(), kPixelsPerEm));
        if (isNew && entry->second) TTF_SetFontHinting(entry->second.get(), TTF_HINTING_NONE);
        return entry->second.get();
    }

    TTF_Font* FontFor(const std::string& preferred, char32_t character) {
        for (TTF_Font* font : {preferred.empty() ? nullptr : Open(preferred), Open(kLatinFont)}) {
            if (font && TTF_GlyphIsProvided32(font, character) != 0) return font;
        }
        // The last resort is returned without asking whether it has the character.
        return Open(kHangulFont);
    }

    // Declared before the fonts, so that they are closed while the library still runs.
    TtfLibrary library;
    std::map<std::string, Font> fonts;
};

} // namespace

std::shared_ptr<GlyphSource> MakeTtfGlyphSource() { return std::make_shared<TtfGlyphSource>(); }

} // namespace platform
