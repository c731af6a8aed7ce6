/*
 * Lays out widgets on a screen of two units to the pixel and compares them with positions worked
 * out by hand. Layout changes take effect on the next Step, except where RebuildLayout settles
 * them at once. Sizes and anchored positions are in units, while ScreenRect and a node's Position
 * are in pixels.
 */
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "tests/support/InterfaceTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

using Layouts = InterfaceTest;

TEST_F(Layouts, TheWholeReferenceFitsAnyWindowAndWidgetsKeepToTheirAnchors) {
    const RectTransform& corner = RectOf(AddRect(screen, "Corner", At(kTopRight, {-20, -40}, {200, 100})));
    const RectTransform& band = RectOf(AddRect(screen, "Band", Across(0, 0, 100, 40)));
    // At half scale the corner is 100 by 50 pixels, its right edge 10 from the window's and its
    // top 20 below it: 540 - 10 - 100 = 430 and 960 - 20 - 50 = 890.
    EXPECT_EQ(corner.ScreenRect(), (Rect{{430, 890}, {100, 50}}));

    device->screenSize = {2000, 960};
    Step();
    EXPECT_EQ(RectOf(screen).Size(), Vec2(4000, 1920));
    EXPECT_EQ(corner.ScreenRect(), (Rect{{1890, 890}, {100, 50}}));
    EXPECT_EQ(band.ScreenRect(), (Rect{{20, 0}, {1960, 50}}));
}

TEST_F(Layouts, AWidgetMovesLikeANodeAndKeepsEitherItsPlaceOrItsAnchoringUnderANewParent) {
    Node& left = AddRect(screen, "Left", At(kBottomLeft, {0, 0}, {400, 400}));
    RectTransform& widget = RectOf(AddRect(screen, "Widget", At(kBottomLeft, {0, 0}, {10, 10})));
    widget.GetNode().SetPosition({100, 50, 0});
    EXPECT_EQ(widget.AnchoredPosition(), Vec2(200, 100));

    Node& right = AddRect(screen, "Right", At(kBottomRight, {0, 0}, {400, 400}));
    widget.GetNode().SetParentKeepLocal(right);
    EXPECT_EQ(widget.AnchoredPosition(), Vec2(200, 100));
    widget.GetNode().SetParent(left);
    // Right begins at 540 - 200 = 340 pixels, and 200 units within it add 100. Moving on to left
    // keeps this place.
    EXPECT_EQ(widget.GetNode().Position(), Vec3(440, 50, 0));
}

TEST_F(Layouts, ARowFollowsChildrenThatComeGoGrowAndChangePlaces) {
    Node& row = AddRect(screen, "Row", At(kBottomLeft, {0, 0}, {0, 0}));
    Layout& layout = row.Add<Layout>(LayoutRules{.spacing = 10, .padding = Insets::All(20), .fit = Fit::Both});
    Node& first = AddRect(row, "First", Sized(100, 60));
    Node& second = AddRect(row, "Second", Sized(50, 20));
    Step();
    // The width is 20 + 100 + 10 + 50 + 20 and the height 20 + 60 + 20. The centre of second lies
    // at 20 + 100 + 10 + 25 = 155.
    EXPECT_EQ(RectOf(row).Size(), Vec2(200, 100));
    EXPECT_EQ(second.LocalPosition(), Vec3(155, 50, 0));

    second.SetSiblingIndex(0);
    Step();
    EXPECT_EQ(second.LocalPosition().x, 45);

    const auto widthAfter = [&](const std::function<void()>& change) {
        change();
        Step();
        return RectOf(row).Size().x;
    };
    // The changes add up: 20 + 70 + 10 + 100 + 20 = 220, then 10 less without spacing, then 100
    // less without first, and at last the padding alone.
    EXPECT_EQ(widthAfter([&] { RectOf(second).SetSize({70, 20}); }), 220);
    EXPECT_EQ(widthAfter([&] { layout.rules.spacing = 0; }), 210);
    EXPECT_EQ(widthAfter([&] { first.SetActive(false); }), 110);
    EXPECT_EQ(widthAfter([&] { second.SetParent(screen); }), 40);
}

TEST_F(Layouts, ARebuildSettlesNestedLayoutsAndWrappedTextAtOnceEvenWhileHidden) {
    Node& outer = AddRect(screen, "Outer", Sized(100, 0));
    const LayoutRules column{.axis = Axis::Vertical, .fit = Fit::Height, .stretch = true};
    outer.Add<Layout>(column);
    Node& inner = AddRect(outer, "Inner", Sized(900, 0));
    inner.Add<Layout>(column);
    Label& label = Widget<Label>(Sized(900, 0), inner);
    outer.SetActive(false);

    // With no fonts a letter is half an em, so a line of 100 holds ten.
    label.SetStyle({.size = 20, .wrap = true, .fit = Fit::Height, .lineHeight = 1})
        .SetText("step right up folks, roll up");
    RebuildLayout(outer);
    // Inner must shrink from 900 to 100 before the text wraps. It then breaks into "step right",
    // "up folks," and "roll up", three lines of 20.
    EXPECT_EQ(RectOf(outer).Size(), Vec2(100, 60));
}

} // namespace
