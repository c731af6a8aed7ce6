/*
 * Checks when an animator fires a clip's events, how it seeks, and what pose it leaves behind when
 * disabled or when its state changes. The tests share Ride, whose one-second clip raises a child
 * node while a Probe writes the events to the diary.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "tests/engine/Probe.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Animators : EngineTest {
    Diary diary;
    Ref<Node> arm;

    Animator& Ride(bool loops) {
        const Clip lift{"Lift",
                        1,
                        loops,
                        {{"Arm", Channel::Position, Keyed({{0, kUp}, {1, kUp * 3.0f, Ease::Linear}})}},
                        {{0, "begin"}, {0.5f, "top"}, {1, "end"}}};
        const auto choose = [](const Animator& animator) { return animator.GetBool("Running") ? "Lift" : "Rest"; };
        Node& ride = Node::Create("ride");
        arm = ride.AddChild("Arm", {5, 0, 0});
        ride.Add<Probe>(diary);
        Animator& animator =
            ride.Add<Animator>(std::make_shared<AnimationGraph>(AnimationGraph{{{"Rest"}, lift}, choose}));
        // Gets the first frame over with, so that the diary holds only what the test itself
        // causes.
        Step();
        diary.clear();
        return animator;
    }
};

TEST_F(Animators, EventsFireOncePerPassAtAnySpeed) {
    Animator& animator = Ride(true);
    animator.Play("Lift");
    animator.speed = 100;
    Step();
    // A sixtieth of a second at speed 100 covers 1.67 s: one whole pass, then the events at 0 and
    // 0.5 of the next.
    EXPECT_THAT(diary, ElementsAre("ride begin", "ride top", "ride end", "ride begin", "ride top"));
}

TEST_F(Animators, SeekingFiresNothingAndTheEventAtTheVeryEndFiresOnce) {
    Ride(false).Play("Lift", 0.75f);
    EXPECT_THAT(diary, IsEmpty());
    Run(3);
    EXPECT_THAT(diary, ElementsAre("ride end"));
}

TEST_F(Animators, PlayThenDisableHoldsTheFirstPose) {
    Animator& animator = Ride(true);
    animator.Play("Lift");
    animator.SetEnabled(false);
    Run(0.5f);
    // The first key's height of 1 is added to the arm's own place at x 5.
    EXPECT_EQ(arm->LocalPosition(), Vec3(5, 1, 0));
}

TEST_F(Animators, ParametersChooseTheStateAndUnusedNodesComeToRest) {
    Animator& animator = Ride(true);
    animator.SetBool("Running", true);
    Run(0.5f);
    // Half way along the linear stretch from height 1 to 3.
    EXPECT_NEAR(arm->LocalPosition().y, 2, 0.01);
    animator.SetBool("Running", false);
    Run(0.5f);
    // "Rest" has no tracks, so the arm returns to where it was created.
    EXPECT_EQ(arm->LocalPosition(), Vec3(5, 0, 0));
}

} // namespace
