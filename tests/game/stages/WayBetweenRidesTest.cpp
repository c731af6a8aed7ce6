// In Blossom Meadow the grass between two rides' fences that stand side by side is a way through, not a dead end: a
// thumb that drags along it from either end, in the finished park with its visitors about, comes out at the other,
// and nothing stands at either end to make it look closed.
#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticScenery.h"
#include "game/facilities/hub/Building.h"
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

// Whoever looks along a strip from the path at either end sees open grass go through: no lamp, flagpole, bunting or
// bush stands over it or its mouths, from its ends out to the paths, a little wider than the strip.
TEST_F(WayBetweenRides, NothingTallerThanTheGrassStandsOverAStripOrEitherOfItsMouths) {
    constexpr float kGrassHigh = 0.3f;
    constexpr float kAside = 1.0f;
    constexpr float kOut = 1.5f;
    Play(Stage{0});
    Cheat::StageToMoveBTN(false);
    AwaitStage();

    // What stands taller than the grass in the finished park, as points of what is drawn, each with a name; the rides'
    // own fences are the strips' sides.
    std::vector<std::pair<std::string, Vec3>> standing;
    for (const Ref<StaticScenery>& scenery : CurrentScene().FindAll<StaticScenery>()) {
        if (scenery->GetNode().name == "Ground" || scenery->GetNode().GetInParents<Building>()) continue;
        for (const auto& [cell, tile] : scenery->Tiles()) {
            for (const StaticScenery::Piece& piece : tile.pieces) {
                const Vec3 middle = piece.mesh->LocalBounds().Transformed(piece.pose).Center();
                const std::string name =
                    fmt::format("a piece of {} at ({:.1f}, {:.1f})", scenery->GetNode().name, middle.x, middle.z);
                for (const PackedVertex& vertex : piece.mesh->Vertices()) {
                    const Vec3 at{piece.pose * Vec4{vertex.position, 1}};
                    if (at.y > kGrassHigh) standing.emplace_back(name, at);
                }
            }
        }
    }
    for (const Ref<Node>& node : CurrentScene().Root().Descendants()) {
        if (node->name != "Prop" || !node->IsActive() || node->GetInParents<Building>()) continue;
        const std::string name = fmt::format("a prop at ({:.1f}, {:.1f})", node->Position().x, node->Position().z);
        for (const Ref<MeshRenderer>& renderer : node->GetAllInChildren<MeshRenderer>(Include::Inactive)) {
            if (!renderer->mesh) continue;
            for (const PackedVertex& vertex : renderer->mesh->Vertices()) {
                const Vec3 at = renderer->GetNode().ToWorld(vertex.position);
                if (at.y > kGrassHigh) standing.emplace_back(name, at);
            }
        }
    }
    ASSERT_GT(standing.size(), 1000U);

    std::vector<std::string> inTheWay;
    for (const Strip& strip : kStrips) {
        for (const auto& [end, low, high] :
             {std::tuple{"south end", strip.south - kOut, strip.south}, std::tuple{"length", strip.south, strip.north},
              std::tuple{"north end", strip.north, strip.north + kOut}}) {
            std::string last;
            for (const auto& [name, at] : standing) {
                if (std::abs(at.x - strip.x) > kAside || at.z < low || at.z > high || name == last) continue;
                last = name;
                inTheWay.push_back(fmt::format("{} over the {} of the strip between {}", name, end, strip.between));
            }
        }
    }
    EXPECT_THAT(inTheWay, testing::IsEmpty());
}

} // namespace
