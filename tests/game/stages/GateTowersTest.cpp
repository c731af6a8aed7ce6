// A player steered onto a tower of a park's gate, from any side, gets round it by whichever side is nearer instead of
// being held against it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "tests/support/GameTest.h"

using namespace engine;
using namespace VELMODEV;

namespace {

/// The gate's towers are round, of this radius.
constexpr float kTowerRadius = 0.75f;

/// The centres of the round obstacles of that radius.
std::vector<Vec3> RoundThings(float radius) {
    std::vector<Vec3> found;
    for (const Ref<NavObstacle>& obstacle : CurrentScene().FindAll<NavObstacle>()) {
        const std::vector<Vec2>& corners = obstacle->footprint.corners;
        if (!obstacle->IsLive() || corners.size() < 8) continue;
        Vec2 centre{0, 0};
        for (const Vec2 corner : corners) centre += corner / static_cast<float>(corners.size());
        const bool round = std::ranges::all_of(
            corners, [&](Vec2 corner) { return std::abs(glm::distance(corner, centre) - radius) < 0.02f; });
        if (round) found.push_back(Flat(obstacle->GetNode().ToWorld({centre.x, 0, centre.y})));
    }
    return found;
}

using GateTowers = GameTest;

TEST_F(GateTowers, APlayerPushedOntoOneFromAnySideGetsRoundIt) {
    // Steered in the test's own directions.
    PlayTheFinishedMeadowSteeredByHand();
    NavAgent& player = PlayerAgent();
    const std::vector<Vec3> towers = RoundThings(kTowerRadius);
    ASSERT_EQ(towers.size(), 2U);
    int tried = 0;
    std::vector<std::string> held;
    for (const Vec3 tower : towers) {
        for (int heading = 0; heading < 16; ++heading) {
            const Vec3 push = Euler(0, static_cast<float>(heading) * 22.5f, 0) * Vec3{0, 0, 1};
            for (const float offset : {-0.5f, -0.25f, 0.0f, 0.25f, 0.5f}) {
                const Vec3 aside = glm::cross(kUp, push) * offset;
                // Only where there is ground to start on and ground beyond the tower to get to.
                const Vec3 start = tower - push * 2.0f + aside;
                if (!NearestNavPoint(start, 0.01f, player.areaMask)) continue;
                if (!NearestNavPoint(tower + push * 2.0f + aside, 0.01f, player.areaMask)) continue;
                player.Warp(start);
                Step();
                for (int frame = 0; frame < static_cast<int>(3 * framesPerSecond); ++frame) {
                    player.SetDestination(player.GetNode().Position() + push * player.speed * 3.0f / framesPerSecond);
                    Step();
                }
                ++tried;
                const Vec3 end = player.GetNode().Position();
                if (glm::dot(end - tower, push) < kTowerRadius) {
                    held.push_back(
                        fmt::format("tower at ({:.1f}, {:.1f}), pushed towards {} degrees {:+.2f} m aside: "
                                    "held at ({:.2f}, {:.2f})",
                                    tower.x, tower.z, heading * 22.5f, offset, end.x, end.z));
                }
            }
        }
    }
    EXPECT_GT(tried, 60);
    EXPECT_THAT(held, testing::IsEmpty());
}

} // namespace
