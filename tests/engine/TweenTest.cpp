/*
 * Checks tweens by running time forward and comparing positions, scales and callback counts with
 * values worked out by hand. The cases cover when a start value is read, how waypoints are
 * reported and paused on, and how a tween ends: by finishing, by being completed or killed, or
 * with its target.
 */
#include <gmock/gmock.h>

#include "engine/tween/Tween.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Tweens = EngineTest;

Task Await(tween::Tween awaited) { co_await awaited; }

TEST_F(Tweens, TakeTheirStartAtTheFirstUpdateAndEaseOutEvenWhenHidden) {
    Node& node = Node::Create("node");
    node.SetActive(false);
    tween::Move(node, {8, 0, 0}, 1);
    // Moved after the tween was made but before its first update, so the start is 4. Halfway, the
    // default ease has covered three quarters: 4 + 0.75 * 4 = 7. A start of 0 would give 6.
    node.SetPosition({4, 0, 0});
    Run(0.5f);
    EXPECT_NEAR(node.Position().x, 7, 0.01);
}

TEST_F(Tweens, PathsKeepTheirSpeedAndReportEveryPointEvenInOneFrame) {
    Node& node = Node::Create("node");
    std::vector<int> reached;
    // The path is 10 long and lasts a second, so the first frame passes both tiny points, and each
    // must still be reported in order. Point 0 is the start.
    tween::MoveAlong(node, {{0.001f, 0, 0}, {0.002f, 0, 0}, {10, 0, 0}}, 1)
        .SetEase(Ease::Linear)
        .OnWaypoint([&](int point) { reached.push_back(point); });
    Step();
    EXPECT_THAT(reached, ElementsAre(0, 1, 2));
    Step(29);
    EXPECT_NEAR(node.Position().x, 5, 0.01);
    Step(30);
    EXPECT_THAT(reached, ElementsAre(0, 1, 2, 3));
}

TEST_F(Tweens, PausingAtAWaypointStopsOnIt) {
    Node& node = Node::Create("node");
    const tween::Tween ride = tween::MoveAlong(node, {{1.03f, 0, 0}, {4, 0, 2}}, 1, PathShape::CatmullRom);
    // The pause must land exactly on the waypoint, not where the frame would have carried the
    // node, hence the exact comparison below.
    ride.SetEase(Ease::Linear).OnWaypoint([&](int point) {
        if (point == 1) ride.Pause();
    });
    Run(2);
    EXPECT_EQ(node.Position(), Vec3(1.03f, 0, 0));
    ride.Resume();
    Run(1);
    EXPECT_EQ(node.Position(), Vec3(4, 0, 2));
}

TEST_F(Tweens, AKillReleasesTheAwaiterWithoutCompleting) {
    int completions = 0;
    const tween::Tween killed = tween::Scale(Node::Create("node"), 2, 1).OnComplete([&] { ++completions; });
    const Task waiter = Await(killed);
    killed.Kill();
    // No frame runs between the kill and this check, so the waiter is released inside Kill.
    EXPECT_FALSE(waiter.IsRunning());
    Run(2);
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweens, CompletingFromItsOwnUpdateCompletesOnce) {
    Node& node = Node::Create("node");
    int completions = 0;
    const tween::Tween grow = tween::Scale(node, 2, 1).OnComplete([&] { ++completions; });
    grow.OnUpdate([grow] { grow.Complete(); });
    Step();
    EXPECT_EQ(node.LocalScale(), Vec3(2));
    Run(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, EndAtOnceWithNoLengthAndDieWithTheirTarget) {
    Node& node = Node::Create("node");
    std::vector<int> calls;
    // With no delay the call runs before the node is destroyed; the one a second later is dropped
    // with its target.
    tween::DelayedCall(node, 0, [&] { calls.push_back(0); });
    tween::DelayedCall(node, 1, [&] { calls.push_back(1); });
    node.Destroy();
    Run(2);
    EXPECT_THAT(calls, ElementsAre(0));
}

TEST_F(Tweens, ALoopingSequenceRepeatsItsStepsAndCallbacks) {
    Node& node = Node::Create("node");
    int calls = 0;
    tween::Sequence(node)
        .Append(tween::MoveY(node, 2, 1).SetEase(Ease::Linear))
        .AppendCallback([&] { ++calls; })
        .AppendInterval(1)
        .Append(tween::MoveY(node, 6, 1).SetEase(Ease::Linear))
        .SetLoops(tween::kForever);
    // Samples fall in the middle of each one-second step: rising to 2, waiting, rising from 2 to
    // 6. The second round gives 1 again because the loop restarts from height 0.
    for (const float height : {1, 2, 4, 1, 2, 4}) {
        Run(0.5f);
        EXPECT_NEAR(node.Position().y, height, 0.01);
        Run(0.5f);
    }
    EXPECT_EQ(calls, 2);
}

} // namespace
