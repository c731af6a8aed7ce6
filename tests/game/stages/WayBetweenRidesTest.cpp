// In Blossom Meadow the grass between two rides' fences that stand side by side is a way through, not a dead end: a
// thumb that drags along it from either end, in the finished park with its visitors about, comes out at the other.
#include <array>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/ui/developer/Cheat.h"
#include "tests/support/WalkingTest.h"

using namespace engine;
using namespace VELMODEV;

namespace {

struct Strip {
    const char* between;
    float x;
    /// Open ground beyond each end, along z.
    float south;
    float north;
};

/// Each runs along z, which the camera shows aslant: up-left is north, down-right south.
constexpr std::array kStrips{
    Strip{"the carousel and the unicorn ride", -9.5f, -8.0f, -1.8f},
    Strip{"the swing ride and the teacups", 10.1f, -8.0f, -1.8f},
    Strip{"the pirate ship and the slide", -9.3f, 2.6f, 9.8f},
};

constexpr std::size_t kUpLeft = 3;
constexpr std::size_t kDownRight = 7;

class WayBetweenRides : public WalkingTest {};

TEST_F(WayBetweenRides, EachStripBetweenTwoRidesFencesIsWalkedThroughFromEitherEnd) {
    Play(Stage{0});
    Cheat::StageToMoveBTN(false);
    AwaitStage();
    Run(20);
    const std::array<Vec3, 8> drags = ScreenDrags();
    ASSERT_GT(drags[kUpLeft].z, 0.99f);
    for (const Strip& strip : kStrips) {
        const float length = strip.north - strip.south;
        // Off the middle to both sides, as a thumb would start.
        for (const float aside : {-0.2f, 0.0f, 0.2f}) {
            const float x = strip.x + aside;
            const Vec3 north = Walk({x, 0, strip.south}, drags[kUpLeft], 360, length);
            EXPECT_GT(north.z, strip.north - 0.3f)
                << fmt::format("from the south end of {}, at x {:.1f}", strip.between, x);
            const Vec3 south = Walk({x, 0, strip.north}, drags[kDownRight], 360, length);
            EXPECT_LT(south.z, strip.south + 0.3f)
                << fmt::format("from the north end of {}, at x {:.1f}", strip.between, x);
        }
    }
}

} // namespace
