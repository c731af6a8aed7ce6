/*
 * Checks a tree of points that returns the nearest item in the cell of the point asked for. Items
 * are their own keys: adding one again moves it, and removing it takes it out wherever it lies.
 */
#include "services/util/quadtree/PointTree.h"
#include "tests/services/util/CollidingKeys.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class KitQuadtree : public EngineTest {
protected:
    std::string Nearby(Vec2 point) const {
        // Starts filled so that a miss which leaves the output alone is caught: a miss must empty
        // it.
        std::string found = "stale";
        const bool isFound = tree.TryGetNearby(point, found);
        EXPECT_EQ(isFound, !found.empty());
        return found;
    }

    /// Cells of 25 by 25.
    Tamberlo::PointTree<std::string> tree{{0, 0}, {100, 100}, 3};
};

TEST_F(KitQuadtree, FindsTheNearestWithinOneCell) {
    tree.Add("far", {2, 2});
    tree.Add("near", {10, 10});
    tree.Add("across", {26, 26});
    tree.Add("corner", {0, 0});
    // "across" is much closer, 2.8 against 19.8, but lies past the cell border at 25.
    EXPECT_EQ(Nearby({24, 24}), "near");
    EXPECT_EQ(Nearby({-24, -24}), "corner");
    EXPECT_EQ(Nearby({-24, 24}), "");

    // Now "far" is nearer to (24, 24): 31.1 against 32.5.
    tree.Add("near", {1, 1});
    EXPECT_EQ(Nearby({24, 24}), "far");
    tree.Add("far", {-40, 40});
    tree.Remove("far");
    EXPECT_EQ(Nearby({24, 24}), "near");
    EXPECT_EQ(Nearby({-40, 40}), "");
}

TEST_F(KitQuadtree, ItemsWhoseHashCodesAgreeStayApart) {
    const auto [one, other] = CollidingKeys();
    tree.Add(one, {2, 2});
    tree.Add(other, {20, 20});
    EXPECT_EQ(Nearby({1, 1}), one);
    EXPECT_EQ(Nearby({24, 24}), other);
    tree.Remove(one);
    EXPECT_EQ(Nearby({1, 1}), other);
}

TEST_F(KitQuadtree, PointOutsideIsRefused) {
    tree.Add("lost", {60, 0});
    EXPECT_EQ(TakeErrors().at(0), "[Tamberlo.Util.Quadtree.Node.Add] 정보를 추가하지 못했습니다. pos: (60.00, 0.00)");
    EXPECT_EQ(Nearby({60, 0}), "");
    // The refused point must not have been pushed into the edge cell either.
    EXPECT_EQ(Nearby({49, 0}), "");
}

} // namespace
