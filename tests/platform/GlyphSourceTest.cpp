/*
 * Checks glyph bitmaps and advance widths from a font source, asked for under an empty font name
 * and under a path that names no font.
 */
#include <gtest/gtest.h>

#include "platform/desktop/TtfGlyphSource.h"

namespace {

TEST(TtfGlyphSource, LatinAndHangulStandOnTheBaselineAndAMissingFontFallsBack) {
    const auto fonts = platform::MakeTtfGlyphSource();
    const engine::ui::GlyphImage capital = fonts->Rasterize("", U'H');
    EXPECT_NEAR(capital.top, 90, 3);
    // A height within one pixel of top puts the letter's lowest row at the baseline.
    EXPECT_NEAR(capital.height, capital.top, 1);
    EXPECT_NE(fonts->Rasterize("", U'한').coverage, fonts->Rasterize("", U'글').coverage);
    EXPECT_TRUE(fonts->Rasterize("", U' ').coverage.empty());
    EXPECT_LT(fonts->Advance("", U'i'), fonts->Advance("", U'W'));
    EXPECT_EQ(fonts->Advance("/no/such/font.ttf", U'W'), fonts->Advance("", U'W'));
}

} // namespace
