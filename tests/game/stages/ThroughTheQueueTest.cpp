// A player who walks into a line of visitors, across it or along it, keeps their pace: the visitors waiting there are
// no wall, and the walk takes no longer than the same walk on open ground.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/navigation/NavAgent.h"
#include "game/characters/visitors/VisitorUnit.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/hub/Building.h"
#include "game/ui/developer/Cheat.h"
#include "tests/support/WalkingTest.h"

using namespace engine;
using namespace VELMODEV;

namespace {

class ThroughTheQueue : public WalkingTest {
protected:
    static Building& TicketOffice() { return *FacilityManager::Instance()._buildingDic.at(FacilityKeys::TicketOffice); }

    /// Frames of holding the joystick along `heading` that take the player `far` from `start`.
    int FramesToGo(Vec3 start, Vec3 heading, float far) {
        constexpr int kLimit = 600;
        thumb.Lift();
        Step();
        Player::Instance().Sibling<NavAgent>()->Warp(start);
        Step();
        const Vec3 from = Flat(Here());
        int frames = 0;
        for (; frames < kLimit && glm::distance(Flat(Here()), from) < far; ++frames) {
            thumb.Steer(heading);
            Step();
        }
        thumb.Lift();
        Step();
        return frames;
    }
};

TEST_F(ThroughTheQueue, APlayerWalksThroughTheTicketLineAtTheirOwnPace) {
    constexpr int kWaiting = 9;
    Play(Stage{0});
    Cheat::StageToMoveBTN(false);
    AwaitStage();
    // The line snakes to and fro in front of the office: a few rows of visitors side by side.
    const std::vector<Vec3>& slots = TicketOffice().LinePos.at(0);
    const auto waiting = [&slots] {
        int standing = 0;
        for (const Ref<VisitorUnit>& visitor : TicketOffice().visitorList) {
            standing += std::ranges::any_of(slots, [&](Vec3 slot) {
                return glm::distance(Flat(visitor->GetNode().Position()), Flat(slot)) < 0.3f;
            });
        }
        return standing;
    };
    ASSERT_TRUE(RunUntil([&] { return waiting() >= kWaiting; }, 120)) << waiting() << " wait in line";

    Vec3 low{1e9f};
    Vec3 high{-1e9f};
    for (const Vec3 slot : slots) {
        low = glm::min(low, Flat(slot));
        high = glm::max(high, Flat(slot));
    }
    const Vec3 middle = (low + high) / 2.0f;
    const float margin = 0.8f;
    struct Walk {
        std::string name;
        Vec3 from;
        Vec3 heading;
        float far;
    };
    const float deep = high.z - low.z + 2 * margin;
    const float wide = high.x - low.x + 2 * margin;
    const std::vector<Walk> walks{
        {"across its rows, from the office's side", {middle.x, 0, high.z + margin}, {0, 0, -1}, deep},
        {"across its rows, towards the office", {middle.x, 0, low.z - margin}, {0, 0, 1}, deep},
        {"along its middle row", {low.x - margin, 0, middle.z}, {1, 0, 0}, wide},
        {"along it the other way", {high.x + margin, 0, middle.z}, {-1, 0, 0}, wide},
    };
    const float stride = Player::Instance().Sibling<NavAgent>()->speed / framesPerSecond;
    ASSERT_GT(stride, 0);
    for (const Walk& walk : walks) {
        // A frame or two to set off and as many to stop.
        const int due = static_cast<int>(std::ceil(walk.far / stride)) + 4;
        const int taken = FramesToGo(walk.from, walk.heading, walk.far);
        EXPECT_LE(taken, due) << fmt::format("{}, {:.1f} m with {} waiting: {} frames where {} would do", walk.name,
                                             walk.far, waiting(), taken, due);
    }
}

} // namespace
