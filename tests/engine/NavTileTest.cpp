/*
 * Holds MarkNavOutline to the same result as Recast's rcMarkConvexPolyArea, span by span.
 * BothMarks builds the same flat field twice, lets each function mark one and returns both sets of
 * areas. The test feeds it first hand-made outlines that are awkward for rounding and clipping,
 * then 300 random ragged ones.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include <Recast.h>
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/navigation/NavTile.h"

using namespace engine;

namespace {

constexpr int kCells = 106;
// Has to differ from the ground's area, 1, and from RC_NULL_AREA, or marked cells could not be
// told apart.
constexpr unsigned char kMarked = 7;
/// A tile's grid lies off whole metres, as the tiles west and south of the origin do.
constexpr float kWest = -19.7f;
constexpr float kSouth = -0.5f;

using CompactField = std::unique_ptr<rcCompactHeightfield, void (*)(rcCompactHeightfield*)>;

/// Flat ground over the whole grid, as a tile's is, with a few cells already taken out by an obstacle.
CompactField FlatGround() {
    rcContext context(false);
    const std::unique_ptr<rcHeightfield, void (*)(rcHeightfield*)> field(rcAllocHeightfield(), rcFreeHeightField);
    const float low[3] = {kWest, -0.5f, kSouth};
    const float high[3] = {kWest + kCells * kNavCellSize, 0.5f, kSouth + kCells * kNavCellSize};
    EXPECT_TRUE(rcCreateHeightfield(&context, *field, kCells, kCells, low, high, kNavCellSize, 1));
    // The ground reaches a metre beyond the grid on each side, so the cells along the border are
    // covered too.
    const float corners[4][3] = {{kWest - 1, 0, kSouth - 1},
                                 {kWest - 1, 0, high[2] + 1},
                                 {high[0] + 1, 0, high[2] + 1},
                                 {high[0] + 1, 0, kSouth - 1}};
    // The two triangles share the diagonal from corner 0 to corner 2 and together fill the square.
    EXPECT_TRUE(rcRasterizeTriangle(&context, corners[0], corners[1], corners[2], 1, *field));
    EXPECT_TRUE(rcRasterizeTriangle(&context, corners[0], corners[2], corners[3], 1, *field));
    CompactField ground(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    EXPECT_TRUE(rcBuildCompactHeightfield(&context, 3, 1, *field, *ground));
    // Flat ground has one span to a cell, so the cell's first index is enough. Recast's marking
    // passes over null spans, so these ten cells must stay null in our result as well.
    for (int x = 40; x < 50; ++x) ground->areas[ground->cells[x + 60 * kCells].index] = RC_NULL_AREA;
    return ground;
}

// Copies the areas, one per span, because BothMarks frees its fields on return.
std::vector<unsigned char> Areas(const rcCompactHeightfield& field) {
    return {field.areas, field.areas + field.spanCount};
}

/// What Recast's own marking of the outline leaves, and what ours leaves.
std::pair<std::vector<unsigned char>, std::vector<unsigned char>> BothMarks(const std::vector<Vec3>& outline) {
    rcContext context(false);
    const CompactField theirs = FlatGround();
    // Recast reads the corners as packed x, y, z floats, starting from the first, so the outline
    // must not be empty. The heights from -2 to 2 take in the ground at 0.
    rcMarkConvexPolyArea(&context, &outline.front().x, static_cast<int>(outline.size()), -2, 2, kMarked, *theirs);
    const CompactField ours = FlatGround();
    MarkNavOutline(outline, kMarked, *ours);
    return {Areas(*theirs), Areas(*ours)};
}

std::vector<Vec3> OnGround(std::initializer_list<Vec2> corners) {
    std::vector<Vec3> outline;
    // The second coordinate of a corner becomes z, as the ground lies flat at height 0.
    for (const Vec2 corner : corners) outline.emplace_back(corner.x, 0, corner.y);
    return outline;
}

/// A ring of corners round a centre, each at its own distance, so that most are not convex.
std::vector<Vec3> Ragged(Random& dice, int corners) {
    const Vec2 centre{kWest + dice.Range(0.0f, 12.0f), kSouth + dice.Range(0.0f, 12.0f)};
    const float reach = dice.Range(0.05f, 9.0f);
    std::vector<Vec3> outline;
    for (int i = 0; i < corners; ++i) {
        // The angle rises in equal steps from +z towards +x and only the distance varies, so the
        // ring does not cross itself.
        const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(corners);
        const float distance = reach * dice.Range(0.3f, 1.0f);
        outline.emplace_back(centre.x + std::sin(angle) * distance, 0, centre.y + std::cos(angle) * distance);
    }
    return outline;
}

TEST(NavTile, AnOutlineMarksTheCellsThatRecastsOwnMarkingTakes) {
    // Corners on cell centres and cell borders put centres on the edges; the rest lie across the grid's own edges.
    const float centre = kWest + 20.5f * kNavCellSize;
    // The border between cells 29 and 30, where the 20.5 above is the middle of cell 20.
    const float border = kWest + 30 * kNavCellSize;
    // After the two squares on centres and borders come a diamond, a band across the west edge, a
    // square reaching thirty metres out each way, a triangle wholly west of the grid, and two
    // slivers a few centimetres wide that can slip between cell centres.
    const std::vector<std::vector<Vec3>> outlines{
        OnGround({{centre, kSouth + 2.05f},
                  {centre, kSouth + 4.05f},
                  {centre + 2, kSouth + 4.05f},
                  {centre + 2, kSouth + 2.05f}}),
        OnGround({{border, kSouth + 3}, {border, kSouth + 5}, {border + 1, kSouth + 5}, {border + 1, kSouth + 3}}),
        OnGround({{kWest + 5, kSouth + 1}, {kWest + 1, kSouth + 5}, {kWest + 5, kSouth + 9}, {kWest + 9, kSouth + 5}}),
        OnGround(
            {{kWest - 3, kSouth - 3}, {kWest - 3, kSouth + 20}, {kWest + 4, kSouth + 20}, {kWest + 4, kSouth - 3}}),
        OnGround({{kWest - 30, kSouth - 30},
                  {kWest - 30, kSouth + 30},
                  {kWest + 30, kSouth + 30},
                  {kWest + 30, kSouth - 30}}),
        OnGround({{kWest - 5, kSouth}, {kWest - 5, kSouth + 3}, {kWest - 1, kSouth + 3}}),
        OnGround({{kWest + 3, kSouth + 6}, {kWest + 3.02f, kSouth + 9}, {kWest + 3.04f, kSouth + 6}}),
        OnGround({{kWest + 2, kSouth + 5.98f}, {kWest + 6, kSouth + 6.01f}, {kWest + 2, kSouth + 6.02f}}),
    };
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        const auto [theirs, ours] = BothMarks(outlines[i]);
        EXPECT_EQ(ours, theirs) << "outline " << i;
    }

    // The fixed seed gives the same outlines on each run, so the number in a failure's message is
    // enough to find the outline again.
    Random dice(19);
    int marked = 0;
    for (int i = 0; i < 300; ++i) {
        const std::vector<Vec3> outline = Ragged(dice, dice.Range(3, 180));
        const auto [theirs, ours] = BothMarks(outline);
        // Stops at the first mismatch, where the loop above goes on to report each outline that
        // differs.
        ASSERT_EQ(ours, theirs) << "ragged outline " << i << " of " << outline.size() << " corners";
        marked += static_cast<int>(std::ranges::count(ours, kMarked));
    }
    // Two results without a single mark would also be equal, so this asks for more than 100 marked
    // cells per outline on average.
    EXPECT_GT(marked, 300 * 100) << "the outlines should cover the grid's cells, not miss them";
}

} // namespace
