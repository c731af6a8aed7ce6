/*
 * Checks what the interface paints by reading the geometry it produces instead of a finished
 * picture. The widget tests build a tree under the screen, paint its canvas into a DrawList and
 * look at the vertices, triangles and strokes, which are in pixels: two layout units make one
 * pixel here. The sprite test fills a DrawList by hand, the text tests typeset strings directly
 * and read the letters back as lines, and the atlas test compares stored texels with the expected
 * distance from an edge.
 */
#include <gmock/gmock.h>

#include "engine/ui/Image.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/ShapedText.h"
#include "tests/support/InterfaceTest.h"

using namespace engine;
using namespace engine::ui;
using testing::ElementsAre;

namespace {

class Painting : public InterfaceTest {
protected:
    // Paints into a fresh list on each call, so the result shows the tree as it stands now and
    // nothing of an earlier paint.
    DrawList Painted() const {
        DrawList list;
        screen->Get<Canvas>()->Paint(list, kNoRotation);
        return list;
    }

    // Sums the triangles, three indices at a time: the cross product of two sides is twice a
    // triangle's area. Triangles that overlap count twice, so this equals the covered area only
    // for a single image.
    float PaintedArea() const {
        const DrawList list = Painted();
        const auto corner = [&](std::size_t i) { return list.Vertices().at(list.Indices().at(i)).position; };
        float area = 0;
        for (std::size_t i = 0; i < list.Indices().size(); i += 3) {
            area += glm::length(glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2;
        }
        return area;
    }

    // Takes a letter at x = 0 as the start of a line, so the text must be aligned left. Spaces and
    // line feeds stay at the end of the line they close.
    static std::vector<std::u32string> LinesOf(const ShapedText& text) {
        std::vector<std::u32string> lines;
        for (const Letter& letter : text.letters) {
            if (letter.position.x == 0) lines.emplace_back();
            lines.back() += letter.character;
        }
        return lines;
    }
};

TEST_F(Painting, EveryFillMethodShowsItsShareOfTheImage) {
    using enum FillMethod;
    Image& image = Widget<Image>(Sized(200, 200));
    for (const FillMethod method : {Rightwards, Leftwards, Upwards, Downwards, Clockwise, Anticlockwise}) {
        for (const float amount : {0.0f, 0.375f, 1.0f, 7.0f}) {
            image.fillMethod = method;
            image.fillAmount = amount;
            // 200 units are 100 pixels, so 0.375 has to paint 3750 square pixels whichever way it
            // fills. An amount of 7 counts as 1 and paints all 10000.
            EXPECT_NEAR(PaintedArea(), 100 * 100 * Clamp01(amount), 1);
        }
    }
}

TEST_F(Painting, GroupsMultiplyAndMasksIntersect) {
    Node& outer = Widget<Mask>(At(kBottomLeft, {0, 0}, {200, 200})).GetNode();
    Node& inner = Widget<Mask>(At(kBottomLeft, {100, 100}, {400, 400}), outer).GetNode();
    outer.Add<CanvasGroup>().alpha = 0.5f;
    inner.Add<CanvasGroup>().alpha = 0.4f;
    Widget<Image>(Stretched(), inner);

    const DrawList list = Painted();
    // The groups multiply to 0.5 * 0.4 = 0.2, and 0.2 * 255 = 51.
    EXPECT_EQ(list.Vertices().at(0).color.a, 51);
    // The masks span 0 to 200 and 100 to 500 units. They share 100 to 200, which is a clip from
    // pixel 50 that is 50 pixels wide and high.
    EXPECT_EQ(list.Strokes().at(0).brush.clip, (Rect{{50, 50}, {50, 50}}));
}

TEST_F(Painting, WhatLiesWhollyOutsideItsMaskOrTheScreenIsNotPainted) {
    Node& list = Widget<Mask>(At(kBottomLeft, {0, 0}, {200, 200})).GetNode();
    // The first image lies inside the mask and the second reaches out of it at 200. The third
    // begins to its right at 500, and the fourth ends below it at -200.
    for (const Vec2 corner : {Vec2{50, 50}, Vec2{150, 150}, Vec2{500, 50}, Vec2{50, -300}}) {
        Widget<Image>(At(kBottomLeft, corner, {100, 100}), list);
    }
    // This one ends at x = -300, off the screen, while the next spans -60 to 40 and so reaches in.
    Widget<Image>(At(kBottomLeft, {-400, 400}, {100, 100}));
    Widget<Image>(At(kBottomLeft, {-60, 600}, {100, 100}));

    // Four corners for each of the two in the mask and the one that reaches into the screen.
    EXPECT_EQ(Painted().Vertices().size(), 3u * 4);
}

TEST_F(Painting, APictureJoinsItsLastStrokeUnlessSomethingPaintedSinceOverlapsItOnTheScreen) {
    const Sprite a = Sprite::FromBitmap("A", Bitmap(1, 1));
    const Sprite b = Sprite::FromBitmap("B", Bitmap(1, 1));
    // w is z, so that a point at z = -1 lies behind the eye, which may put it anywhere on the screen.
    Mat4 throughTheEye{1};
    throughTheEye[2][3] = 1;
    throughTheEye[3][3] = 0;
    struct Case {
        const char* what;
        // Without a value Arrange is not called. The list then can't tell where quads fall on the
        // screen, and the third must keep its place in the order even though it is apart from B.
        std::optional<Mat4> arrangement;
        Vec3 thirdAt;
        std::vector<std::string> strokes;
    };
    const std::vector<Case> cases{
        {"apart", Mat4{1}, {45, 5, 1}, {"A", "B"}},
        {"over B", Mat4{1}, {25, 5, 1}, {"A", "B", "A"}},
        {"not arranged", std::nullopt, {45, 5, 1}, {"A", "B", "A"}},
        {"seen through the eye", throughTheEye, {45, 5, 1}, {"A", "B"}},
        {"behind the eye", throughTheEye, {45, 5, -1}, {"A", "B", "A"}},
    };
    for (const Case& test : cases) {
        DrawList list;
        if (test.arrangement) list.Arrange(*test.arrangement);
        const auto add = [&list](const Sprite& sprite, Vec3 center) {
            // Both axes grow with z, so that dividing by w = z gives each quad the same size on
            // the screen at any depth.
            list.AddSprite({sprite}, center, {5 * center.z, 0, 0}, {0, 5 * center.z, 0}, kWhite);
        };
        add(a, {5, 5, 1});
        add(b, {25, 5, 1});
        add(a, test.thirdAt);
        std::vector<std::string> strokes;
        for (const DrawList::Stroke& stroke : list.Strokes()) strokes.push_back(stroke.brush.sprite.Name());
        EXPECT_EQ(strokes, test.strokes) << test.what;
        // The third quad's corners are the last four vertices, wherever its triangles are painted.
        const std::vector<std::uint32_t>& indices = list.Indices();
        ASSERT_EQ(indices.size(), 18u) << test.what;
        // Joining moves the third quad's triangles to the end of the first stroke, at index 6,
        // ahead of B's. Otherwise they stay last, at index 12. Either way they begin with vertex
        // 8, since the two quads before it own vertices 0 to 7.
        EXPECT_EQ(indices[test.strokes.size() == 2 ? 6 : 12], 8u) << test.what;
    }
}

TEST_F(Painting, AnOpaqueImageOverTheWholeScreenHidesWhatWasPaintedBeforeIt) {
    struct Case {
        const char* what;
        std::function<void(Image&)> make;
        bool hides;
    };
    // A cover hides only if it is solid and reaches every edge. Without a sprite it is solid even
    // with opaque unset, while alpha 0.9, a tilt of one degree or a gap of 2 units on the left is
    // enough to let something show.
    const std::vector<Case> cases{
        {"opaque", [](Image& image) { image.opaque = true; }, true},
        {"plain colour", [](Image& image) { image.sprite = {}; }, true},
        {"see-through", [](Image&) {}, false},
        {"faded", [](Image& image) { image.opaque = true, image.GetNode().Add<CanvasGroup>().alpha = 0.9f; }, false},
        {"tilted", [](Image& image) { image.opaque = true, image.GetNode().SetLocalRotation(Euler(0, 0, 1)); }, false},
        {"short of an edge",
         [](Image& image) { image.opaque = true, RectOf(image.GetNode()).Place(Stretched({.left = 2})); }, false},
    };
    for (const Case& test : cases) {
        Widget<Image>(At(kBottomLeft, {0, 0}, {100, 100}));
        Image& cover = Widget<Image>(Stretched());
        cover.sprite = Sprite::FromBitmap("Backdrop", Bitmap(1, 1));
        // Runs after the sprite is set, because the plain colour case has to clear it again.
        test.make(cover);
        Widget<Image>(At(kBottomLeft, {0, 0}, {100, 100}));

        const DrawList list = Painted();
        EXPECT_EQ(list.HidesWhatLiesUnder(), test.hides) << test.what;
        // Three images make 12 vertices. A cover that hides drops the four painted before it and
        // keeps its own and those of the image after it.
        EXPECT_EQ(list.Vertices().size(), test.hides ? 8u : 12u) << test.what;
        // Counting up by index reaches every child only while Destroy leaves the list as it is.
        // The step after the loop lets the removal take effect before the next case adds its
        // widgets.
        for (int i = 0; i < screen->ChildCount(); ++i) screen->Child(i).Destroy();
        Step();
    }
}

TEST_F(Painting, TextWrapsAtWordsAndShrinksRatherThanOverflowOrSplitOne) {
    TextStyle style{.size = 20, .align = kTopLeft, .wrap = true, .shrink = false};
    // With shrink off the type stays at size 20: a word wider than the box is split, and lines
    // beyond the box's height of 20 are kept.
    EXPECT_THAT(LinesOf(Typeset("a big wheel\nrollercoaster", style, {80, 20})),
                ElementsAre(U"a big ", U"wheel\n", U"rollerco", U"aster"));

    style.shrink = true;
    const ShapedText shrunk = Typeset("the rollercoaster", style, {80, 200});
    EXPECT_THAT(LinesOf(shrunk), ElementsAre(U"the ", U"rollercoaster"));
    // The shaped width times the type size is the width in the box's units. Between 76 and 80
    // means the long word fits the 80 without the type being made smaller than needed.
    EXPECT_NEAR(shrunk.size.x * shrunk.typeSize, 78, 2);
}

TEST_F(Painting, ColourTagsNestAndAnythingMalformedIsShownAsText) {
    const TextStyle style{.align = kTopLeft, .shrink = false};
    // Eight digits carry alpha in the last two, so 한 is green with alpha 0. Closing its tag brings
    // back the red around it for c. The third closing tag has nothing to close: it is dropped from
    // the text, and d has no colour of its own.
    const ShapedText tagged = Typeset("<color=#ff0000>a<color=#00ff0000>한</color>c</color></color>d", style, {});
    std::vector<std::optional<Color>> colors;
    colors.reserve(tagged.letters.size());
    for (const Letter& letter : tagged.letters) colors.push_back(letter.color);
    EXPECT_THAT(LinesOf(tagged), ElementsAre(U"a한cd"));
    EXPECT_THAT(colors, ElementsAre(Rgb(0xFF0000), Rgb(0x00FF00, 0), Rgb(0xFF0000), std::nullopt));

    // One digit is no colour, and the second tag never ends, so both stay as text. The lone byte
    // 80 and the cut-off sequence ED 95 are broken UTF-8, and each becomes one replacement
    // character.
    EXPECT_THAT(LinesOf(Typeset("<color=#f>\x80<color=#ffffff\xED\x95", style, {})),
                ElementsAre(U"<color=#f>\uFFFD<color=#ffffff\uFFFD"));
}

TEST_F(Painting, TheAtlasHoldsTrueDistancesAndOpensPagesAsItFills) {
    // Gives every character the same solid square, one em wide, so the true distance to its edge
    // is known at any point.
    struct Squares : GlyphSource {
        float Advance(const std::string&, char32_t) override { return 1; }
        GlyphImage Rasterize(const std::string&, char32_t) override {
            return {128, 128, 0, 128, std::vector<std::uint8_t>(128UL * 128, 255)};
        }
    };
    Provide<GlyphSource>(std::make_shared<Squares>());
    GlyphAtlas& atlas = PerRun<GlyphAtlas>();
    // Kept as a copy, so that the comparison below doesn't depend on the atlas leaving its first
    // entry in place while a hundred more are added.
    const GlyphAtlas::Glyph first = atlas.Get("", 0);
    for (char32_t character = 1; character < 100; ++character) atlas.Get("", character);
    const GlyphAtlas::Glyph& glyph = atlas.Get("", 100);
    EXPECT_NE(glyph.page, first.page);

    for (const float ems : {-0.1f, 0.0f, 0.2f}) {
        // Takes a point at half height, ems to the right of the square's right edge at x = 1; -0.1
        // is inside and 0.2 outside. Its share of the glyph's box gives the same share of the uv
        // rectangle.
        const Vec2 uv = glyph.uv.min + glyph.uv.size * (Vec2{1 + ems, 0.5f} - glyph.box.min) / glyph.box.size;
        // Rows of the page run against uv's y, hence 1 - uv.y.
        const glm::ivec2 texel{Vec2{uv.x, 1 - uv.y} * glyph.page.Size()};
        EXPECT_NEAR(ToColor(glyph.page.Edit().At(texel.x, texel.y)).a, GlyphAtlas::EdgeAt(ems), 0.03f);
    }
}

} // namespace
