// A doorway lets through whoever walks at what is drawn of it, from either side and aslant, and nobody through walls.
#include <cmath>
#include <set>
#include <sstream>
#include <vector>

#include <gmock/gmock.h>

#include "content/kit/Theme.h"
#include "engine/navigation/NavAgent.h"
#include "game/characters/player/Player.h"
#include "game/facilities/Door.h"
#include "game/progression/areas/AreaSet.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/bot/Thumb.h"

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
        for (const float angle : {-60.0f, -40.0f, -20.0f, 0.0f, 20.0f, 40.0f, 60.0f}) fan.push_back({aside, angle});
    }
    return fan;
}

class Doorways : public GameTest, public testing::WithParamInterface<int> {
protected:
    static Vec3 Here() { return Player::Instance().GetNode().Position(); }

    /// Walks the player by the joystick from `start` along `heading` for a while. False if it ever stood in the wall
    /// beside a doorway of that half width.
    bool Walk(Vec3 start, Vec3 heading, const Node& doorway, float halfWidth) {
        thumb.Lift();
        Step();
        Player::Instance().Sibling<NavAgent>()->Warp(start);
        Step();
        bool keptOutOfWalls = true;
        for (int frame = 0; frame < 120; ++frame) {
            thumb.Steer(heading);
            Step();
            const Vec3 local = glm::inverse(doorway.Rotation()) * (Here() - doorway.Position());
            const float aside = std::abs(local.x) - halfWidth;
            if (std::abs(local.z) < 0.1f && aside > 0.1f && aside < 1) keptOutOfWalls = false;
        }
        thumb.Lift();
        Step();
        return keptOutOfWalls;
    }

    playtest::Thumb thumb;
};

TEST_P(Doorways, APlayerWhoAimsAtTheOpeningWalksThroughItAndNoOneThroughAWall) {
    SkipTutorial();
    Play(Stage{GetParam()});
    for (const Ref<AreaSet>& area : CurrentScene().FindAll<AreaSet>(Include::Inactive)) area->AreaUnlock(true);
    Run(0.5f);
    ASSERT_TRUE(RunUntil(CanSteer));

    std::set<const Node*> doorways;
    for (const Ref<Door>& door : CurrentScene().FindAll<Door>())
        doorways.insert(door->GetNode().Parent()->Parent().Get());
    ASSERT_FALSE(doorways.empty());

    // Inside, the room is shallower.
    const auto runUp = [](float way) { return way > 0 ? 2.2f : 1.5f; };
    constexpr float kBeyond = 0.6f;
    for (const Node* doorway : doorways) {
        const Vec3 middle = Flat(doorway->Position());
        const Vec3 across = Normalized(Flat(doorway->Right()));
        const Vec3 through = Normalized(Flat(doorway->Forward()));
        const float halfWidth = std::abs(doorway->Find("Frame")->LocalPosition().x);
        for (const float way : {1.0f, -1.0f}) {
            int passed = 0;
            int tried = 0;
            std::ostringstream held;
            for (const Approach& approach : Fan()) {
                const Vec3 aim = middle + across * approach.aside;
                const float turn = glm::radians(approach.angle);
                const Vec3 heading = way * (through * std::cos(turn) + across * std::sin(turn));
                EXPECT_TRUE(Walk(aim - heading * runUp(way), heading, *doorway, halfWidth))
                    << doorway->Parent()->name << " " << approach.aside << ", " << approach.angle;
                ++tried;
                if (glm::dot(Here() - middle, through * way) > kBeyond) {
                    ++passed;
                } else {
                    held << " (" << approach.aside << ", " << approach.angle << ")";
                }
            }
            EXPECT_EQ(passed, tried) << doorway->Parent()->name << (way > 0 ? " in" : " out") << ": " << passed
                                     << " of " << tried << " got through; held up aiming at" << held.str();
        }

        // Straight at the wall beside the doorway, or aslant into it, nobody walks through it.
        for (const float side : {-1.0f, 1.0f}) {
            for (const float angle : {0.0f, 40.0f}) {
                const float turn = glm::radians(angle);
                const Vec3 heading = through * std::cos(turn) - across * side * std::sin(turn);
                const Vec3 wall = middle + across * side * (halfWidth + 0.5f);
                EXPECT_TRUE(Walk(wall - heading * runUp(1), heading, *doorway, halfWidth))
                    << doorway->Parent()->name << " wall " << side << ", " << angle;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStage, Doorways, testing::Range(0, kStageCount),
                         [](const auto& info) { return NameOf(Stage{info.param}); });

} // namespace
