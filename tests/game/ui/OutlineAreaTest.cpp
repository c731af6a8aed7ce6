#include <gtest/gtest.h>

#include "content/kit/Outlines.h"

using namespace content;
using engine::Rect;
using engine::Vec2;

namespace {

TEST(OutlineArea, AHullHoldsOnlyTheCornersAndAClippedFigureOnlyWhatLiesInside) {
    // Inner points, a repeated one and one on an edge.
    const Outline square = ConvexHull({{0, 0}, {4, 0}, {2, 2}, {4, 4}, {0, 4}, {4, 4}, {2, 0}, {1, 3}});
    EXPECT_EQ(square.size(), 4U);
    EXPECT_FLOAT_EQ(SignedArea(square), 16);
    EXPECT_TRUE(ConvexHull({{1, 1}, {2, 2}}).empty());

    // A diamond of area 8 about (2, 2), against rectangles that cut it on each side.
    const Outline diamond{{2, 0}, {4, 2}, {2, 4}, {0, 2}};
    struct Case {
        Rect rect;
        float area;
    };
    for (const auto& [rect, area] :
         {Case{{{-1, -1}, {6, 6}}, 8}, Case{{{2, -1}, {3, 6}}, 4}, Case{{{-1, -1}, {3, 6}}, 4},
          Case{{{-1, 2}, {6, 3}}, 4}, Case{{{-1, -1}, {6, 3}}, 4}, Case{{{0, 0}, {2, 2}}, 2},
          Case{{{3.5f, 3.5f}, {1, 1}}, 0}, Case{{{5, 5}, {1, 1}}, 0}}) {
        SCOPED_TRACE(testing::Message() << rect.min.x << "," << rect.min.y << " " << rect.size.x << "x" << rect.size.y);
        EXPECT_NEAR(SignedArea(ClippedTo(diamond, rect)), area, 1e-4f);
    }
    // And against other convex figures: the square round it, a triangle that halves it, one beside it.
    EXPECT_NEAR(SignedArea(ClippedTo(diamond, square)), 8, 1e-4f);
    EXPECT_NEAR(SignedArea(ClippedTo(diamond, Outline{{0, 0}, {4, 0}, {0, 4}})), 4, 1e-4f);
    EXPECT_NEAR(SignedArea(ClippedTo(diamond, Outline{{3, 3}, {5, 3}, {5, 5}})), 0, 1e-4f);
}

} // namespace
