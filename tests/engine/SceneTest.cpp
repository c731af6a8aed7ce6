/*
 * Drives nodes through creation, scene loads, hiding, reparenting and destruction, and checks what
 * is observable after each step. Lifecycle tests attach probes that write into the fixture's
 * diary, then compare it with the exact order of callbacks. Frames advance only when a test steps
 * them, so whatever appears without a step happened inside the call itself.
 */
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "tests/engine/Probe.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct Scenes : EngineTest {
    Diary diary;

    // Takes the name by value because the coroutine can outlive its caller's argument. The note is
    // written only once the load has resumed it.
    Task LoadThenNote(std::string name) {
        co_await AcrossScenes();
        co_await CurrentScene().Load(name);
        diary.emplace_back("loaded");
    }
};

void ExpectNear(Vec3 actual, Vec3 expected) { EXPECT_LT(glm::distance(actual, expected), 1e-3f); }

TEST_F(Scenes, CreationRunsThenTheLoaderThenTheStarts) {
    // The hidden probe leaves no line although it was added while its node was active: creation
    // callbacks wait until the loader returns, and by then the node is off.
    CurrentScene().Register("Park", [this](Node& root) {
        Node& gate = root.AddChild("gate");
        gate.Add<Probe>(diary);
        gate.AddChild("flag").Add<Probe>(diary);
        Node& hidden = root.AddChild("hidden");
        hidden.Add<Probe>(diary);
        hidden.SetActive(false);
    });
    LoadThenNote("Park");
    Step();
    EXPECT_THAT(diary, ElementsAre("gate create", "gate enable", "flag create", "flag enable", "loaded", "gate start",
                                   "flag start"));
}

TEST_F(Scenes, OnlyKeptNodesSurviveALoadAndHandlesGoStaleSafely) {
    CurrentScene().Register("Empty", {});
    const Ref<Node> kept = Node::Create("kept");
    const Ref<Node> lost = Node::Create("lost");
    kept->KeepAcrossScenes();
    LoadThenNote("Empty");
    Step();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
    EXPECT_THROW(lost->Position(), std::logic_error);
    EXPECT_THROW(kept->Child(0), std::out_of_range);
}

TEST_F(Scenes, HidingAParentDisablesItsDescendantsInsideTheCall) {
    Node& parent = Node::Create("parent");
    Probe& probe = parent.AddChild("child").Add<Probe>(diary);
    Step(2);
    diary.clear();
    parent.SetActive(false);
    EXPECT_THAT(diary, ElementsAre("child disable"));
    Step(5);
    EXPECT_EQ(probe.updates, 2);

    // The diary is not cleared again, so the first "child disable" below is still the one from
    // hiding. The second comes from destruction, which disables before it destroys.
    parent.SetActive(true);
    parent.Destroy();
    Step();
    EXPECT_THAT(diary, ElementsAre("child disable", "child enable", "child disable", "child destroy"));
}

TEST_F(Scenes, AnExceptionEndsOnlyItsOwnCallback) {
    struct Faulty : Component {
        void OnUpdate() override { throw std::runtime_error("broken"); }
    };
    Node& node = Node::Create("node");
    node.Add<Faulty>();
    // Added after the faulty component on the same node, so its count shows that the throw did not
    // cut the frame short.
    const Probe& probe = node.Add<Probe>(diary);
    Step();
    EXPECT_EQ(probe.updates, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

TEST_F(Scenes, ReparentingKeepsTheWorldPoseAndNeverYieldsNaN) {
    Node& seat = Node::Create("seat").SetPosition({1, 2, 3}).SetRotation(Euler(20, 45, 10)).SetLocalScale(2);
    Node& rider = Node::Create("rider").SetPosition({4, 0, 1}).SetRotation(Euler(0, 45, 0));
    // The seat is scaled by 2, so keeping the rider's world scale at one takes a local scale of
    // one half.
    rider.SetParent(seat);
    ExpectNear(rider.Position(), {4, 0, 1});
    ExpectNear(rider.Forward(), Normalized(Vec3{1, 0, 1}));
    ExpectNear(rider.WorldScale(), kOne);
    ExpectNear(EulerAngles(seat.Rotation()), {20, 45, 10});

    // A scale of zero cannot be inverted, so the rider collapses onto its parent's origin. Looking
    // at its own position likewise gives a direction without length.
    rider.SetParent(Node::Create("flat").SetLocalScale(0));
    rider.LookAt(rider.Position());
    ExpectNear(rider.Position(), kZero);
    ExpectNear(LookRotation(kUp) * kForward, kUp);
}

TEST_F(Scenes, EventsRunOnASnapshotAndSkipDestroyedOwners) {
    Event<int> event;
    Node& doomed = Node::Create("doomed");
    // Each call adds another "late" handler that first runs on the next call. So event(1) writes
    // only "doomed", and event(2) runs just the one added during event(1).
    event.Subscribe([&](int) { event.Subscribe([this](int) { diary.emplace_back("late"); }); });
    event.Subscribe(doomed, [this](int) { diary.emplace_back("doomed"); });
    event(1);
    doomed.Destroy();
    Step();
    event(2);
    EXPECT_THAT(diary, ElementsAre("doomed", "late"));
}

TEST_F(Scenes, ALongFrameCountsForATenthOfASecond) {
    runtime->Step(5);
    EXPECT_NEAR(GameTime(), 0.1, 1e-6);
}

} // namespace
