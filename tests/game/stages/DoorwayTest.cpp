// A doorway lets through whoever walks at what is drawn of it, from either side and aslant, and nobody through walls;
// and nobody who walks out of the room it opens is held in a corner of it.
#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <sstream>
#include <vector>

#include <gmock/gmock.h>

#include "content/characters/Cast.h"
#include "content/kit/Theme.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Camera.h"
#include "game/characters/player/Player.h"
#include "game/facilities/Door.h"
#include "game/progression/areas/AreaSet.h"
#include "tests/support/WalkingTest.h"

using namespace engine;
using namespace VELMODEV;
using content::kStageCount;

namespace {

/// Where a walk starts, as seen from the doorway: how far to one side of its middle the player aims, and at what
/// angle to the way through, in degrees.
struct Approach {
    float aside;
    float angle;
};

std::vector<Approach> Fan() {
    std::vector<Approach> fan;
    // Up to a body's width and more to either side of the middle, and from straight on to well aslant: where a player
    // who walks at a doorway by eye may be heading.
    for (const float aside : {-0.8f, -0.6f, -0.4f, -0.2f, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f}) {
        for (const float angle : {-50.0f, -35.0f, -20.0f, 0.0f, 20.0f, 35.0f, 50.0f}) fan.push_back({aside, angle});
    }
    return fan;
}

class Doorways : public WalkingTest, public testing::WithParamInterface<int> {
protected:
    /// Walks the player by the joystick from `start` along `heading` for a while, and says where it ended, in the
    /// doorway's own frame: x across it, z into the room.
    Vec3 Walk(Vec3 start, Vec3 heading, const Node& doorway) {
        return glm::inverse(doorway.Rotation()) * (WalkingTest::Walk(start, heading, 120) - doorway.Position());
    }

    /// Every doorway of the park, with every area open.
    std::set<const Node*> PlayWithEveryDoorway() {
        SkipTutorial();
        Play(Stage{GetParam()});
        for (const Ref<AreaSet>& area : CurrentScene().FindAll<AreaSet>(Include::Inactive)) area->AreaUnlock(true);
        Run(0.5f);
        EXPECT_TRUE(RunUntil(CanSteer));
        std::set<const Node*> doorways;
        for (const Ref<Door>& door : CurrentScene().FindAll<Door>())
            doorways.insert(door->GetNode().Parent()->Parent().Get());
        EXPECT_FALSE(doorways.empty());
        return doorways;
    }
    static float HalfWidthOf(const Node& doorway) { return std::abs(doorway.Find("Frame")->LocalPosition().x); }
};

TEST_P(Doorways, APlayerWhoAimsAtTheOpeningWalksThroughItAndNoOneThroughAWall) {
    // Inside, the room is shallower.
    const auto runUp = [](float way) { return way > 0 ? 2.2f : 1.5f; };
    constexpr float kBeyond = 0.6f;
    for (const Node* doorway : PlayWithEveryDoorway()) {
        const Vec3 middle = Flat(doorway->Position());
        const Vec3 across = Normalized(Flat(doorway->Right()));
        const Vec3 through = Normalized(Flat(doorway->Forward()));
        const float halfWidth = HalfWidthOf(*doorway);
        for (const float way : {1.0f, -1.0f}) {
            int passed = 0;
            int tried = 0;
            std::ostringstream held;
            for (const Approach& approach : Fan()) {
                const Vec3 aim = middle + across * approach.aside;
                const float turn = glm::radians(approach.angle);
                const Vec3 heading = way * (through * std::cos(turn) + across * std::sin(turn));
                ++tried;
                const Vec3 ended = Walk(aim - heading * runUp(way), heading, *doorway);
                if (ended.z * way > kBeyond) {
                    ++passed;
                } else {
                    held << " (" << approach.aside << ", " << approach.angle << ": at " << ended.x << ", " << ended.z
                         << ")";
                }
            }
            EXPECT_EQ(passed, tried) << doorway->Parent()->name << (way > 0 ? " in" : " out") << ": " << passed
                                     << " of " << tried << " got through; held up aiming at" << held.str();
        }

        // Straight at a side wall from within, or aslant into it, nobody walks through it.
        const float wall = halfWidth + 1;
        for (const float side : {-1.0f, 1.0f}) {
            for (const float angle : {0.0f, 40.0f, -40.0f}) {
                const float turn = glm::radians(angle);
                const Vec3 heading = across * side * std::cos(turn) + through * std::sin(turn);
                const Vec3 ended = Walk(middle + through * 1.2f, heading, *doorway);
                // Aslant towards the open front, it slides along the wall and out.
                EXPECT_FALSE(std::abs(ended.x) > wall - 0.1f && ended.z > 0)
                    << doorway->Parent()->name << " wall " << side << ", " << angle << ": at " << ended.x << ", "
                    << ended.z;
            }
        }
    }
}

// A drag along the screen's axes or its diagonals meets the room's walls aslant, and an inner corner where a wall
// meets one beside the doorway holds whoever slides into it, a step from the way out and with nothing to show why.
TEST_P(Doorways, APlayerInsideWhoWalksTowardsTheOpenSideAlongTheScreensAxesGetsOut) {
    const std::set<const Node*> doorways = PlayWithEveryDoorway();
    const std::array<Vec3, 8> drags = ScreenDrags();
    for (const Node* doorway : doorways) {
        const Vec3 middle = Flat(doorway->Position());
        const Vec3 across = Normalized(Flat(doorway->Right()));
        const Vec3 through = Normalized(Flat(doorway->Forward()));
        const float halfWidth = HalfWidthOf(*doorway);
        int tried = 0;
        std::ostringstream held;
        // From all along the front of the room, the doorway's width and as far again to each side.
        for (const float aside : {-1.5f, -1.0f, -0.5f, 0.0f, 0.5f, 1.0f, 1.5f}) {
            for (const float in : {0.4f, 0.9f}) {
                for (const Vec3 drag : drags) {
                    // Only those that lead out by a fair share.
                    if (glm::dot(drag, -through) < 0.3f) continue;
                    ++tried;
                    const Vec3 start = middle + across * (aside * halfWidth) + through * in;
                    const Vec3 ended = Walk(start, drag, *doorway);
                    if (ended.z > -0.3f) {
                        held << " (" << aside * halfWidth << ", " << in << " towards " << glm::dot(drag, across) << ", "
                             << glm::dot(drag, through) << ": held at " << ended.x << ", " << ended.z << ")";
                    }
                }
            }
        }
        EXPECT_GT(tried, 20);
        EXPECT_EQ(held.str(), "") << doorway->Parent()->name << ": of " << tried << " walks out";
    }
}

// An open door swings on its hinge, and what it swings for must not swing with it: one who walks in through half the
// doorway, then beside it past the post of the open door, out by the open front beside the doorway and back along the
// front outside towards the post, sets the door off once, and its sound with it.
TEST_P(Doorways, APlayerWhoPassesThePostOfAnOpenDoorSetsItOffNoMore) {
    constexpr float kIn = 0.6f;
    constexpr float kAside = 0.8f;
    const auto swings = [this] { return std::ranges::count(audio->started, "SE_Door_v2.wav"); };
    for (const Node* doorway : PlayWithEveryDoorway()) {
        const Vec3 middle = Flat(doorway->Position());
        const Vec3 across = Normalized(Flat(doorway->Right()));
        const Vec3 through = Normalized(Flat(doorway->Forward()));
        const float halfWidth = HalfWidthOf(*doorway);
        for (const float side : {-1.0f, 1.0f}) {
            const auto at = [&](float x, float z) { return middle + across * (side * x) + through * z; };
            const std::vector<std::pair<const char*, Vec3>> legs{
                {"in through its half of the doorway", at(halfWidth / 2, kIn)},
                {"beside it past the post inside", at(halfWidth + kAside, kIn)},
                {"out by the open front", at(halfWidth + kAside, -kIn)},
                // Up to the post, the body a step short of the doorway: one who stands in it is let in.
                {"along the front outside to the post", at(halfWidth + content::kBodyRadius + 0.1f, -kIn)},
            };
            thumb.Lift();
            Run(1.5f);
            Player::Instance().Sibling<NavAgent>()->Warp(at(halfWidth / 2, -2));
            Run(0.5f);
            const auto before = swings();
            std::ostringstream heard;
            for (const auto& [name, to] : legs) {
                const auto start = swings();
                for (int frame = 0; frame < 150 && glm::distance(Flat(Here()), to) > 0.15f; ++frame) {
                    thumb.Steer(Normalized(to - Flat(Here())));
                    Step();
                }
                thumb.Lift();
                Step();
                if (swings() > start) heard << " " << name << " (" << swings() - start << ")";
            }
            EXPECT_EQ(swings() - before, 1) << doorway->Parent()->name << ", side " << side << ": heard" << heard.str();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStage, Doorways, testing::Range(0, kStageCount),
                         [](const auto& info) { return NameOf(Stage{info.param}); });

} // namespace
