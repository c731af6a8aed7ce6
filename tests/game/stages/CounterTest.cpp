// Food is taken where the disc says: a player who walks up to it from any side, or to where the lesson's arrow points,
// gets it; one who walks up to the counter well away from the disc, as on the way to the tables, gets none; and nobody
// walks round into the cook's corner.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "content/characters/Cast.h"
#include "content/facilities/StandingPad.h"
#include "content/kit/Theme.h"
#include "engine/navigation/NavAgent.h"
#include "game/characters/carrying/PlayerObjectTransportation.h"
#include "game/characters/carrying/Trashes.h"
#include "game/characters/player/Player.h"
#include "game/core/pool/ObjectPool.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/shops/SnackShop.h"
#include "game/ui/developer/Cheat.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/bot/Thumb.h"

using namespace engine;
using namespace VELMODEV;
using content::kStageCount;

namespace {

/// The counter as the player meets it, measured from where its food is drawn.
struct Counter {
    /// The middle of the row of food.
    Vec3 middle;
    /// Along the row, and out of its front towards where serving workers stand.
    Vec3 along;
    Vec3 out;
    float halfLength;
};

Counter Measure(const SnackShop& shop) {
    const Vec3 first = Flat(shop.foodsCreatePos.front()->Position());
    const Vec3 last = Flat(shop.foodsCreatePos.back()->Position());
    Counter counter{(first + last) / 2.0f, Normalized(last - first), kZero, glm::distance(first, last) / 2};
    counter.out = Vec3{-counter.along.z, 0, counter.along.x};
    if (glm::dot(Flat(shop.WorkerStackingPos()) - counter.middle, counter.out) < 0) counter.out = -counter.out;
    return counter;
}

/// A walk by the joystick: from where, at what.
struct Approach {
    std::string name;
    Vec3 from;
    Vec3 at;
    /// Lift the thumb once this near, as a player does who has reached what they aim at.
    float stopWithin;
    /// Whether the walk ends with food; unjudged where it ends close by the disc.
    std::optional<bool> fed;
};

std::vector<Approach> Approaches(const SnackShop& shop) {
    const Counter c = Measure(shop);
    constexpr float kRunUp = 3;
    // The food at each end of the counter stands this far from the end itself.
    constexpr float kToTheEnd = 0.3f;
    const Vec3 disc = Flat(shop.WorkerStackingPos());
    const Vec3 arrow = Flat(shop.createTrf()->Position());
    // Beyond the disc, past the furthest that a pad reaches towards the camera and a body's width more.
    constexpr float kWellAway = content::kStandingPadRadius + content::kPadInFront + 2 * content::kBodyRadius;
    const auto away = [&](Vec3 at) -> std::optional<bool> {
        if (glm::distance(at, disc) > kWellAway) return false;
        return std::nullopt;
    };
    std::vector<Approach> walks;
    for (const float part : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
        const Vec3 food = c.middle + c.along * (part * c.halfLength);
        walks.push_back({fmt::format("the front at {}", part), food + c.out * kRunUp, food, 0, away(food)});
    }
    for (const float end : {-1.0f, 1.0f}) {
        const Vec3 side = c.middle + c.along * (end * (c.halfLength + kToTheEnd));
        const std::string name = end < 0 ? "the first end" : "the last end";
        walks.push_back({name, side + c.along * (end * kRunUp), side, 0, away(side)});
        walks.push_back({name + " aslant", side + (c.along * end + c.out) * (kRunUp * 0.7f), side, 0, away(side)});
    }
    for (const float turn : {-60.0f, 0.0f, 60.0f}) {
        const Vec3 from = Euler(0, turn, 0) * c.out * kRunUp;
        walks.push_back({fmt::format("the disc from {} degrees", turn), disc + from, disc, 0.2f, true});
    }
    walks.push_back({"the arrow", arrow + c.out * kRunUp, arrow, 0, true});
    walks.push_back({"the arrow aslant", arrow + (c.out - c.along) * kRunUp, arrow, 0, true});
    return walks;
}

class Counters : public GameTest, public testing::WithParamInterface<int> {
protected:
    static Vec3 Here() { return Player::Instance().GetNode().Position(); }

    static void EmptyHands() {
        std::vector<Ref<Node>> items;
        PlayerObjectTransportation& hands = *Player::Instance()._transportation;
        if (hands.GetObjectCount() == 0) return;
        hands.GetAllObject(TrashType::Food, items);
        for (const Ref<Node>& item : items) ObjectPool::Instance().ReturnObjectToPool(item);
        hands.UpdateQueue();
    }

    /// Walks at a place, until given food if `untilFed`; the seconds it took to be given food, or a negative number if
    /// none came. False in `outside` if the player ever stood behind the counter.
    float Walk(const Approach& walk, const Counter& counter, bool& outside, bool untilFed = true) {
        constexpr float kGiveUp = 4;
        thumb.Lift();
        Step();
        Player::Instance().Sibling<NavAgent>()->Warp(walk.from);
        Step();
        outside = true;
        float seconds = 0;
        bool steering = true;
        while (seconds < kGiveUp && (!untilFed || Player::Instance().GetObjectCount() == 0)) {
            const Vec3 towards = walk.at - Flat(Here());
            if (glm::length(towards) <= walk.stopWithin) steering = false;
            if (steering) {
                thumb.Steer(Normalized(towards));
            } else {
                thumb.Lift();
            }
            Step();
            seconds += 1 / framesPerSecond;
            const Vec3 from = Flat(Here()) - counter.middle;
            if (glm::dot(from, -counter.out) > 0.35f && std::abs(glm::dot(from, counter.along)) < counter.halfLength)
                outside = false;
        }
        thumb.Lift();
        return Player::Instance().GetObjectCount() > 0 ? seconds : -1.0f;
    }

    playtest::Thumb thumb;
};

TEST_P(Counters, AWalkUpToTheDiscOrTheArrowTakesTheFoodOneFarFromItNoneAndNoneEndsBehindTheCounter) {
    Play(Stage{GetParam()});
    Cheat::StageToMoveBTN(false);
    AwaitStage();
    Run(1);
    ASSERT_TRUE(RunUntil(CanSteer));
    const SnackShop& shop = FacilityManager::Instance()._buildingDic.at(FacilityKeys::SnackShop)->_snackShop;
    const Counter counter = Measure(shop);
    // Long enough to walk up from the run-up, and a second or so more.
    constexpr float kWithin = 2.5f;

    int far = 0;
    for (const Approach& walk : Approaches(shop)) {
        EmptyHands();
        ASSERT_TRUE(RunUntil([&] { return !shop.storageStack.empty(); }, 10)) << walk.name;
        bool outside = true;
        const float seconds = Walk(walk, counter, outside);
        if (walk.fed == true) {
            EXPECT_TRUE(seconds >= 0 && seconds <= kWithin) << walk.name << ": food after " << seconds << " s";
        } else if (walk.fed == false) {
            ++far;
            EXPECT_LT(seconds, 0) << walk.name << ", far from the disc: food after " << seconds << " s";
        }
        EXPECT_TRUE(outside) << walk.name << " went behind the counter";
    }
    EXPECT_GE(far, 2);
    // Round either end, at the cook's corner.
    for (const float end : {-1.0f, 1.0f}) {
        const Vec3 corner = counter.middle - counter.out * 0.6f + counter.along * (end * 0.6f * counter.halfLength);
        const Vec3 from = counter.middle + counter.along * (end * (counter.halfLength + 2)) - counter.out * 0.6f;
        EmptyHands();
        bool outside = true;
        Walk({"the cook's corner", from, corner, 0.1f}, counter, outside, false);
        EXPECT_TRUE(outside) << "round the end " << end << " into the cook's corner";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStage, Counters, testing::Range(0, kStageCount),
                         [](const auto& info) { return NameOf(Stage{info.param}); });

} // namespace
