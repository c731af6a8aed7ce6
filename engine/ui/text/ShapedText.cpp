/*
 * Turns marked-up text into letters with pen positions, measuring in ems so that the advances read
 * once serve whatever type size is tried. Typeset breaks the letters into lines again at each
 * smaller size until they fit, evens out centred wrapped text, then walks the lines to place the
 * pens. A line is a half-open range of letter indices that starts where the previous one ended, so
 * every letter lands on one line.
 */
#include "engine/ui/text/ShapedText.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/core/PerRun.h"
#include "engine/core/Utf8.h"
#include "engine/ui/text/GlyphSource.h"

namespace engine::ui {
namespace {

constexpr float kCapitalHeight = 0.7f;
constexpr float kAdvanceWithoutFonts = 0.5f;
/// Text that was measured to fit must still fit after rounding.
constexpr float kSlack = 1e-3f;

/// Applies and removes a colour tag at the front of the text, if there is one.
bool TakeTag(std::string_view& text, std::vector<Color>& colors) {
    constexpr std::string_view kOpening = "<color=#";
    constexpr std::string_view kClosing = "</color>";
    if (text.starts_with(kClosing)) {
        if (!colors.empty()) colors.pop_back();
        text.remove_prefix(kClosing.size());
        return true;
    }
    if (!text.starts_with(kOpening)) return false;

    const std::string_view rest = text.substr(kOpening.size());
    std::uint32_t hex = 0;
    // Counts the digits by how far the parser got, so nine or more fail the length test below.
    // Eight digits carry alpha in the last byte: FF000080 gives the colour FF0000 with alpha 128 /
    // 255, about 0.5.
    const std::size_t digits = std::from_chars(rest.data(), rest.data() + rest.size(), hex, 16).ptr - rest.data();
    if ((digits != 6 && digits != 8) || !rest.substr(digits).starts_with('>')) return false;
    colors.push_back(digits == 6 ? Rgb(hex) : Rgb(hex >> 8, static_cast<float>(hex & 0xFFU) / 255));
    text = rest.substr(digits + 1);
    return true;
}

std::vector<Letter> Read(std::string_view text, const TextStyle& style) {
    GlyphSource* source = Find<GlyphSource>();
    // Heavier strokes and outlines would run into each other at the font's own spacing.
    const float tracking = style.ink.weight + style.ink.outline / 4;
    std::vector<Letter> letters;
    std::vector<Color> colors;
    while (!text.empty()) {
        if (TakeTag(text, colors)) continue;
        Letter letter{.character = TakeCharacter(text)};
        if (!colors.empty()) letter.color = colors.back();
        // Control characters keep an advance of zero but stay in the list, where TakeLine looks
        // for the newline.
        if (letter.character >= ' ') {
            letter.advance = source ? source->Advance(style.font, letter.character) + tracking : kAdvanceWithoutFonts;
        }
        letters.push_back(letter);
    }
    return letters;
}

struct Line {
    std::size_t first = 0;
    std::size_t end = 0;
    float width = 0;
    bool splitsWord = false;
};

/// As much as fits from `first` on: whole words if possible, and at least one letter.
Line TakeLine(const std::vector<Letter>& letters, std::size_t first, float limit) {
    Line line{first, first};
    std::optional<Line> wholeWords;
    while (line.end < letters.size()) {
        const Letter& letter = letters[line.end];
        if (letter.character == '\n') return {first, line.end + 1, line.width};
        if (letter.character == ' ') {
            // The space goes to the line that it ends but is left out of its width. With a limit
            // of 3 and advances of 0.5, "abc defg" breaks when f would reach 3.5: the line ends
            // after the space with width 1.5, and d starts the next.
            wholeWords = Line{first, line.end + 1, line.width};
        } else if (line.end > first && line.width + letter.advance > limit + kSlack) {
            return wholeWords.value_or(Line{first, line.end, line.width, true});
        }
        line.width += letter.advance;
        ++line.end;
    }
    return line;
}

std::vector<Line> BreakLines(const std::vector<Letter>& letters, float limit) {
    // Empty text still gives one empty line, so SizeOf has something to take the maximum of.
    std::vector<Line> lines{TakeLine(letters, 0, limit)};
    while (lines.back().end < letters.size()) lines.push_back(TakeLine(letters, lines.back().end, limit));
    return lines;
}

Vec2 SizeOf(const std::vector<Line>& lines, const TextStyle& style) {
    return {std::ranges::max(lines, {}, &Line::width).width, static_cast<float>(lines.size()) * style.lineHeight};
}

/// Breaks the text into as many lines again, but of more even length, so that no word stands alone on the last.
void Balance(std::vector<Line>& lines, const std::vector<Letter>& letters) {
    constexpr float kStep = 0.25f;
    // Keeps the last breaking found before a tighter limit costs another line or splits a word.
    for (float limit = std::ranges::max(lines, {}, &Line::width).width - kStep; limit > 0; limit -= kStep) {
        std::vector<Line> narrower = BreakLines(letters, limit);
        if (narrower.size() > lines.size() || std::ranges::any_of(narrower, &Line::splitsWord)) return;
        lines = std::move(narrower);
    }
}

} // namespace

ShapedText Typeset(std::string_view text, const TextStyle& style, Vec2 room) {
    ShapedText shaped{.letters = Read(text, style), .typeSize = style.size};
    const bool wraps = style.wrap && !FitsWidth(style.fit);
    const float smallest = style.size / 5;
    constexpr float kShrinkStep = 0.96f;

    std::vector<Line> lines;
    for (;; shaped.typeSize *= kShrinkStep) {
        const Vec2 roomInEms = room / shaped.typeSize;
        lines = BreakLines(shaped.letters, wraps ? roomInEms.x : std::numeric_limits<float>::max());
        shaped.size = SizeOf(lines, style);
        // The leading above the first line and below the last may stick out.
        const bool fits = shaped.size.x <= roomInEms.x + kSlack &&
                          shaped.size.y - (style.lineHeight - 1) <= roomInEms.y + kSlack &&
                          std::ranges::none_of(lines, &Line::splitsWord);
        // Leaving before the step keeps typeSize equal to the size just measured. From 48 the
        // sizes go 46.08, 44.24 and so on until one is no longer above 9.6.
        if (fits || !style.shrink || !(shaped.typeSize > smallest)) break;
    }

    if (wraps && style.align.x == 0.5f) {
        Balance(lines, shaped.letters);
        shaped.size = SizeOf(lines, style);
    }

    // Centres the capitals in the height of their line. A single line of 1.2 puts the baseline at
    // 1.2 - 0.95 = 0.25, so capitals reach 0.95 and leave 0.25 above them too.
    float baseline = shaped.size.y - (style.lineHeight + kCapitalHeight) / 2;
    for (const Line& line : lines) {
        float x = (shaped.size.x - line.width) * style.align.x;
        for (std::size_t i = line.first; i < line.end; ++i) {
            shaped.letters[i].position = {x, baseline};
            x += shaped.letters[i].advance;
        }
        baseline -= style.lineHeight;
    }
    return shaped;
}

} // namespace engine::ui
