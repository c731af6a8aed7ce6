#include <gmock/gmock.h>

#include "engine/physics/Queries.h"
#include "engine/tween/Tween.h"
#include "tests/engine/Probe.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Triggers : EngineTest {
    Diary diary;

    Node& Pad(std::string name, Vec3 position, Vec3 size = kOne) {
        Node& pad = Node::Create(std::move(name)).SetPosition(position);
        pad.Add<BoxCollider>(size);
        pad.Add<Probe>(diary);
        return pad;
    }

    static Node& Walker() {
        Node& walker = Node::Create("walker");
        walker.Add<SphereCollider>(0.1f).isBody = true;
        return walker;
    }

    Diary Contacts() {
        std::erase_if(diary,
                      [](const std::string& line) { return !line.ends_with("enter") && !line.ends_with("exit"); });
        return std::exchange(diary, {});
    }
};

TEST_F(Triggers, StayRepeatsForSomeoneStandingStillAndExitsComeBeforeEnters) {
    Pad("next", {3, 0, 0});
    Node& first = Pad("first", kZero);
    Node& walker = Walker();
    Run(1);
    EXPECT_NEAR(first.Get<Probe>()->stays, 49, 1);
    walker.SetPosition({3, 0, 0});
    Run(0.1f);
    EXPECT_THAT(Contacts(), ElementsAre("first enter", "first exit", "next enter"));
}

// A volume made of two boxes on one node, such as a counter's disc and its front, is one volume: whoever walks from one
// box into the other, or stands in both, enters once, stays once a step and leaves once clear of both.
TEST_F(Triggers, TheBoxesOfOneNodeAreOneVolume) {
    Node& counter = Pad("counter", kZero, {2, 1, 1});
    counter.Add<BoxCollider>(Vec3{1, 1, 1}, Vec3{1.5f, 0, 0});
    Node& walker = Walker();
    Run(1);
    EXPECT_NEAR(counter.Get<Probe>()->stays, 49, 1);
    tween::Move(walker, {3, 0, 0}, 1).SetEase(Ease::Linear);
    Run(1.5f);
    EXPECT_NEAR(counter.Get<Probe>()->stays, 49 + 35, 3);
    EXPECT_THAT(Contacts(), ElementsAre("counter enter", "counter exit"));
}

TEST_F(Triggers, HidingSendsNoExitAndGrowingFromNothingOnlyAnEnter) {
    Node& pad = Pad("pad", {0.3f, 0, 0});
    Walker();
    Run(0.1f);
    pad.SetActive(false);
    Run(0.1f);
    pad.SetLocalScale(0).SetActive(true);
    tween::Scale(pad, 1, 0.6f).SetEase(Ease::OutBack).SetDelay(0.4f);
    Run(2);
    EXPECT_THAT(Contacts(), ElementsAre("pad enter", "pad enter"));
}

TEST_F(Triggers, AFastSeatCannotSkipItsBox) {
    framesPerSecond = 10;
    Pad("box", {2.5f, 0, 0}, {0.1f, 1, 1});
    Node& car = Node::Create("car");
    Walker().SetParent(car);
    Step();
    tween::Move(car, {10, 0, 0}, 1).SetEase(Ease::Linear);
    Run(1);
    EXPECT_THAT(Contacts(), ElementsAre("box enter", "box exit"));
}

TEST_F(Triggers, LayersFilterContactsAndQueries) {
    Node& far = Pad("far", {0, 0, 4});
    Node& near = Pad("near", kZero).SetRotation(Euler(0, 45, 0));
    near.layer = LayerNamed("Item");
    SetLayersMeet(near.layer, Layer::Default, false);
    Walker();
    Run(0.1f);
    EXPECT_THAT(Contacts(), IsEmpty());

    const auto items = LayerMask::Of({"Item"});
    EXPECT_EQ(OverlapSphere(kZero, 10, items).size(), 1U);
    EXPECT_THAT(OverlapBox({0.6f, 0, 0.6f}, Vec3{0.1f}, kNoRotation, items), IsEmpty());
    EXPECT_NEAR(Raycast({{0, 0, -5}, kForward})->distance, 5 - 0.707, 0.01);
    EXPECT_EQ(&Raycast({{0.3f, 0, -5}, kForward}, ~items)->collider->GetNode(), &far);
}

// A swept ball is a capsule along its sweep, turned and scaled with its node: it touches what comes within its radius
// of that line, a ball, a box or another capsule, and nothing beyond its ends or its sides.
TEST_F(Triggers, ASweptBallTouchesWhatComesWithinItsRadiusOfItsLine) {
    Node& node = Node::Create("capsule").SetPosition({1, 0, 0}).SetRotation(Euler(0, 90, 0)).SetLocalScale(Vec3{2});
    // From (1, 0, 0) to (7, 0, 0) in the world, half a unit round.
    const Shape capsule = node.Add<SphereCollider>(0.25f, kZero, Vec3{0, 0, 3}).WorldShape();
    const auto ball = [](Vec3 at, float radius) { return Shape{.center = at, .radius = radius}; };
    const auto box = [](Vec3 at, Vec3 half) { return Shape{.center = at, .halfSize = half}; };
    const struct {
        Shape other;
        bool touches;
    } cases[] = {
        {ball({4, 0.55f, 0}, 0.1f), true},
        {ball({4, 0, 0.65f}, 0.1f), false},
        {ball({7.55f, 0, 0}, 0.1f), true},
        {ball({0.3f, 0, 0}, 0.1f), false},
        {ball({0.55f, 0.3f, 0}, 0.1f), true},
        {box({4, 0, 0.9f}, Vec3{0.45f}), true},
        {box({4, 0, 1.1f}, Vec3{0.45f}), false},
        {box({7.6f, 0.6f, 0}, Vec3{0.2f}), false},
        {capsule, true},
    };
    for (const auto& [other, touches] : cases) {
        EXPECT_EQ(capsule.Overlaps(other), touches)
            << other.center.x << ", " << other.center.y << ", " << other.center.z;
        EXPECT_EQ(other.Overlaps(capsule), touches)
            << other.center.x << ", " << other.center.y << ", " << other.center.z;
    }
    Shape beside = capsule;
    beside.center += Vec3{0, 0, 0.95f};
    EXPECT_TRUE(capsule.Overlaps(beside));
    beside.center += Vec3{0, 0, 0.1f};
    EXPECT_FALSE(capsule.Overlaps(beside));
    const Bounds bounds = capsule.GetBounds();
    EXPECT_NEAR(bounds.min.x, 0.5f, 1e-4f);
    EXPECT_NEAR(bounds.max.x, 7.5f, 1e-4f);
}

} // namespace
