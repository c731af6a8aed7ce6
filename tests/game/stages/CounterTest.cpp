// Food is taken where the eye looks for it: a player who walks up to the disc from any side, to where the lesson's
// arrow points, or up against the counter anywhere along its front, where the mat in front of it says to stand, from
// the front, aslant or along it, gets it; one who stops well short of the counter gets none; and nobody walks round
// into the cook's corner.
#include <algorithm>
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
#include "engine/navigation/NavVolume.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/camera/CameraMovement.h"
#include "game/characters/carrying/PlayerObjectTransportation.h"
#include "game/characters/carrying/Trashes.h"
#include "game/characters/player/Player.h"
#include "game/core/pool/ObjectPool.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/Facility.h"
#include "game/facilities/shops/SnackShop.h"
#include "game/facilities/shops/SnackShopTable.h"
#include "game/ui/developer/Cheat.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/bot/Thumb.h"

using namespace engine;
using namespace VELMODEV;
using content::kStageCount;

namespace {

/// The counter as the player meets it, measured from where its food is drawn and where its disc lies.
struct Counter {
    /// The middle of the food.
    Vec3 middle;
    /// Along the counter, towards the first food, and out of its front towards the disc.
    Vec3 along;
    Vec3 out;
    /// From the middle to the food furthest along either way.
    float halfLength = 0;
    /// What hands the food over.
    Ref<Collider> volume;
};

Counter Measure(const SnackShop& shop) {
    Counter counter{};
    counter.volume = shop.Sibling<Collider>();
    for (const Ref<Node>& slot : shop.foodsCreatePos) counter.middle += Flat(slot->Position());
    counter.middle /= static_cast<float>(shop.foodsCreatePos.size());
    // The first two stand side by side along the counter.
    counter.along = Normalized(Flat(shop.foodsCreatePos.at(0)->Position() - shop.foodsCreatePos.at(1)->Position()));
    counter.out = Vec3{-counter.along.z, 0, counter.along.x};
    if (glm::dot(Flat(shop.WorkerStackingPos()) - counter.middle, counter.out) < 0) counter.out = -counter.out;
    for (const Ref<Node>& slot : shop.foodsCreatePos) {
        counter.halfLength =
            std::max(counter.halfLength, std::abs(glm::dot(Flat(slot->Position()) - counter.middle, counter.along)));
    }
    return counter;
}

/// What hands the food over: the volumes of the counter's node, which answer together.
std::vector<Shape> VolumesOf(const SnackShop& shop) {
    std::vector<Shape> volumes;
    for (int i = 0; i < shop.GetNode().ComponentCount(); ++i) {
        if (const auto* volume = dynamic_cast<const Collider*>(&shop.GetNode().ComponentAt(i)))
            volumes.push_back(volume->WorldShape());
    }
    return volumes;
}

/// Whether a figure whose middle stands there touches any of them.
bool Touches(const std::vector<Shape>& volumes, Vec3 middle) {
    const Shape body{.center = middle + kUp * content::kBodyRadius, .radius = content::kBodyRadius};
    return std::ranges::any_of(volumes, [&](const Shape& volume) { return body.Overlaps(volume); });
}

/// What is drawn along the foot of the counter's front, where food is handed over.
const Node& KerbOf(const SnackShop& shop) { return *shop.GetNode().Parent()->Find("Fittings")->Find("Kerb"); }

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
    const Vec3 disc = Flat(shop.WorkerStackingPos());
    const Vec3 arrow = Flat(shop.createTrf()->Position());
    // Beyond the disc, past the furthest that it reaches towards the camera and a body's width more.
    constexpr float kWellAway = content::kStandingPadRadius + content::kInFront + 2 * content::kBodyRadius;
    const auto away = [&](Vec3 at) -> std::optional<bool> {
        if (glm::distance(at, disc) > kWellAway) return false;
        return std::nullopt;
    };
    std::vector<Approach> walks;
    // Up against the counter in front of every food it can hold, as a player goes for what they see.
    for (std::size_t slot = 0; slot < shop.foodsCreatePos.size(); ++slot) {
        const Vec3 food = Flat(shop.foodsCreatePos[slot]->Position());
        walks.push_back({fmt::format("the food of slot {}", slot), food + c.out * kRunUp, food, 0, true});
    }
    // Along the counter's front to the food from beyond it.
    const Vec3 last = c.middle - c.along * c.halfLength;
    walks.push_back({"along the front", last + c.out * 0.5f - c.along * kRunUp, last, 0, true});
    for (const float turn : {-60.0f, 0.0f, 60.0f}) {
        const Vec3 from = Euler(0, turn, 0) * c.out * kRunUp;
        walks.push_back({fmt::format("the disc from {} degrees", turn), disc + from, disc, 0.2f, true});
    }
    walks.push_back({"the arrow", arrow + c.out * kRunUp, arrow, 0, true});
    for (const float side : {-1.0f, 1.0f})
        walks.push_back(
            {fmt::format("the arrow aslant {}", side), arrow + (c.out + side * c.along) * kRunUp, arrow, 0, true});
    // Up against the counter anywhere along the kerb drawn at its foot, as far as the cook and the head of the queue,
    // straight in and aslant from either side.
    const Node& kerb = KerbOf(shop);
    float lowest = 0;
    float highest = 0;
    for (const PackedVertex& vertex : kerb.Get<MeshRenderer>()->mesh->Vertices()) {
        const float at = glm::dot(Flat(kerb.ToWorld(vertex.position)) - c.middle, c.along);
        lowest = std::min(lowest, at);
        highest = std::max(highest, at);
    }
    // The thumb is lifted once the player is up against the counter, the food a short reach over it.
    constexpr float kAgainst = 0.55f;
    // Far enough in from the kerb's ends that whoever stops against the counter there stands on it.
    constexpr float kInFromTheEnds = kAgainst;
    constexpr float kApart = 0.35f;
    for (float along = lowest + kInFromTheEnds; along <= highest - kInFromTheEnds; along += kApart) {
        const Vec3 spot = c.middle + c.along * along;
        for (const float turn : {-45.0f, 0.0f, 45.0f}) {
            walks.push_back({fmt::format("the counter {:.2f} m along from {} degrees", along, turn),
                             spot + Euler(0, turn, 0) * c.out * kRunUp, spot, kAgainst, true});
        }
    }
    // Along the front from beyond the end of the kerb that is furthest from the food, onto it.
    const Vec3 end = c.middle + c.along * lowest;
    walks.push_back({"along the front from beyond the kerb", end + c.out * kAgainst - c.along * kRunUp,
                     end + c.out * kAgainst + c.along * kInFromTheEnds, 0.1f, true});
    // Standing well short of the counter, out in front of the kerb's far end, by the way to the tables.
    constexpr float kShort = 2.2f;
    const Vec3 shortOf = end + c.out * kShort + c.along * kInFromTheEnds;
    walks.push_back({"well short of the counter", shortOf, shortOf, 1, away(shortOf)});
    return walks;
}

class Counters : public GameTest, public testing::WithParamInterface<int> {
protected:
    static Vec3 Here() { return Player::Instance().GetNode().Position(); }

    /// This run's park, with the player free to walk.
    void OpenThePark() {
        Play(Stage{GetParam()});
        Cheat::StageToMoveBTN(false);
        AwaitStage();
        Run(1);
        ASSERT_TRUE(RunUntil(CanSteer));
    }

    static const SnackShop& Shop() {
        return FacilityManager::Instance()._buildingDic.at(FacilityKeys::SnackShop)->_snackShop;
    }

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
        // The counter hands food to a player who has stopped there: one whose walk has reached it lets go, as a player
        // does who sees the disc answer them.
        while (seconds < kGiveUp && (!untilFed || Player::Instance().GetObjectCount() == 0)) {
            const Vec3 towards = walk.at - Flat(Here());
            if (glm::length(towards) <= walk.stopWithin || Player::StandsIn(*counter.volume)) steering = false;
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
        // Litter picked up from a table on the way is no food.
        const Player& player = Player::Instance();
        return player.GetObjectCount() > 0 && player.GetTransportableObjectType() == TrashType::Food ? seconds : -1.0f;
    }

    playtest::Thumb thumb;
};

TEST_P(Counters, AWalkUpToTheDiscOrTheArrowTakesTheFoodOneFarFromItNoneAndNoneEndsBehindTheCounter) {
    ASSERT_NO_FATAL_FAILURE(OpenThePark());
    const SnackShop& shop = Shop();
    const Counter counter = Measure(shop);
    // Long enough to walk up from the run-up, and a second or so more.
    constexpr float kWithin = 2.5f;

    int far = 0;
    for (const Approach& walk : Approaches(shop)) {
        // Off the counter while it makes food, lest the last walk's end be handed it.
        Player::Instance().Sibling<NavAgent>()->Warp(walk.from);
        Step();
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
    EXPECT_GE(far, 1);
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

// Food goes to whoever stops on the disc, against the counter or in front of the disc where they hide it, and to no one
// who stops beside the disc clear of it, as on the way from a table to the pile by the shop: a hand's breadth clear of
// its edge, or a step clear, wherever the camera does not look over them at it.
TEST_P(Counters, APlayerWhoStopsBesideTheDiscClearOfItIsHandedNothing) {
    ASSERT_NO_FATAL_FAILURE(OpenThePark());
    const SnackShop& shop = Shop();
    const Counter counter = Measure(shop);
    const Vec3 disc = Flat(shop.WorkerStackingPos());
    const Vec3 camera = Flat(Euler(0, CameraMovement::kYaw, 0) * -kForward);
    int judged = 0;
    for (const float clear : {0.1f, 0.35f}) {
        const float off = content::kStandingPadRadius + content::kBodyRadius + clear;
        for (int step = 0; step < 16; ++step) {
            const Vec3 way = Euler(0, 22.5f * static_cast<float>(step), 0) * counter.out;
            // Towards the counter stands the kerb, and in front of the disc whoever hides it.
            if (glm::dot(way, counter.out) < 0 || glm::dot(way, camera) > std::cos(glm::radians(45.0f))) continue;
            Player::Instance().Sibling<NavAgent>()->Warp(disc + counter.out * 3.0f);
            Step();
            EmptyHands();
            ASSERT_TRUE(RunUntil([&] { return !shop.storageStack.empty(); }, 10));
            thumb.Lift();
            Player::Instance().Sibling<NavAgent>()->Warp(disc + way * off);
            Step();
            // Where a table or a wall stands, nobody stops.
            if (glm::distance(Flat(Here()), disc + way * off) > 0.05f) continue;
            ++judged;
            Run(1);
            EXPECT_EQ(Player::Instance().GetObjectCount(), 0)
                << "handed food " << clear << " m clear of the disc, " << 22.5f * static_cast<float>(step)
                << " degrees round from its front";
        }
    }
    EXPECT_GE(judged, 8);
}

// The lesson's arrow stands over the food of the counter's second slot. The ground under it is where a figure is handed
// food, and so is the nearest place to it where a figure can stand, against the counter.
TEST_P(Counters, TheArrowStandsOverWhereFoodIsHandedOut) {
    Play(Stage{GetParam()});
    Cheat::StageToMoveBTN(false);
    AwaitStage();
    Run(1);
    const SnackShop& shop = FacilityManager::Instance()._buildingDic.at(FacilityKeys::SnackShop)->_snackShop;
    const std::vector<Shape> volumes = VolumesOf(shop);
    ASSERT_FALSE(volumes.empty());
    const auto handedFood = [&](Vec3 middle) { return Touches(volumes, middle); };
    const Vec3 under = Flat(shop.createTrf()->Position());
    EXPECT_TRUE(handedFood(under)) << "under the arrow, at " << under.x << ", " << under.z;
    // Out of the counter's front, the first place where a figure can stand.
    const Vec3 out = Measure(shop).out;
    const unsigned walker = Player::Instance().Sibling<NavAgent>()->areaMask;
    constexpr float kStep = 0.02f;
    std::optional<Vec3> against;
    for (float way = 0; way < 2 && !against; way += kStep) against = NearestNavPoint(under + out * way, kStep, walker);
    ASSERT_TRUE(against);
    EXPECT_TRUE(handedFood(*against)) << "against the counter under the arrow, at " << against->x << ", " << against->z;
}

// Whoever stands on the kerb at the foot of the counter is handed food, wherever on it: a figure whose middle is over
// any point of it touches the shop's volumes, in every look and level, and one whose middle is a body's width beyond
// its outer edge touches none there.
TEST_P(Counters, TheKerbAtTheCountersFootHandsFoodAllOverIt) {
    Play(Stage{GetParam()});
    Cheat::StageToMoveBTN(false);
    AwaitStage();
    Run(1);
    const SnackShop& shop = FacilityManager::Instance()._buildingDic.at(FacilityKeys::SnackShop)->_snackShop;
    const std::vector<Shape> volumes = VolumesOf(shop);
    ASSERT_GE(volumes.size(), 2U);
    const auto handedFood = [&](Vec3 middle) { return Touches(volumes, middle); };
    const Node& kerb = KerbOf(shop);
    const Vec3 out = Measure(shop).out;
    int points = 0;
    int missed = 0;
    Vec3 example;
    for (const PackedVertex& vertex : kerb.Get<MeshRenderer>()->mesh->Vertices()) {
        const Vec3 at = Flat(kerb.ToWorld(vertex.position)) + kUp * shop.GetNode().Position().y;
        ++points;
        if (!handedFood(at)) ++missed, example = at;
    }
    EXPECT_GT(points, 20);
    EXPECT_EQ(missed, 0) << missed << " of " << points << " points of the kerb hand no food, e.g. at (" << example.x
                         << ", " << example.z << ")";
    // Out in front of the kerb, away from the disc: the queue's way and the tables' are not handed food.
    const Vec3 disc = Flat(shop.WorkerStackingPos());
    int away = 0;
    for (const PackedVertex& vertex : kerb.Get<MeshRenderer>()->mesh->Vertices()) {
        const Vec3 at = Flat(kerb.ToWorld(vertex.position));
        const Vec3 beyond = at + out * (4 * content::kBodyRadius);
        if (glm::distance(beyond, disc) < content::kStandingPadRadius + content::kInFront + 2 * content::kBodyRadius)
            continue;
        ++away;
        EXPECT_FALSE(handedFood(beyond + kUp * shop.GetNode().Position().y))
            << "food is handed out in front of the kerb at (" << beyond.x << ", " << beyond.z << ")";
    }
    EXPECT_GT(away, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryStage, Counters, testing::Range(0, kStageCount),
                         [](const auto& info) { return NameOf(Stage{info.param}); });

} // namespace
