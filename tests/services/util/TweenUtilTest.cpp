/*
 * Checks per-frame jobs, tweens and easing formulas by stepping a headless run a set number of
 * frames and comparing the values reached. The job tests share a counter with the job, so an
 * expected count is the run made by AddJob plus one run per frame. The tween tests go at 16 frames
 * a second, so that 8 frames are exactly half of a one-second tween. The easing tests call the
 * formulas directly and need no runtime.
 */
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/ui/Image.h"
#include "services/util/tween/EaseUtil.h"
#include "services/util/tween/TweenUtil.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace Tamberlo;
using namespace Tamberlo::TweenUtil;

namespace {

using JobRunner = EngineTest;

// The job returns whether it wants another run: with a count of 3 it gives true, true, false. It
// holds the counter by reference, so the counter has to outlive the last run, and copies of the
// job count together.
UpdateService::Job Steps(int count, int& taken) {
    return [count, &taken] { return ++taken < count; };
}

// AddJob makes the first of the three runs and the two steps make the others, so the callback
// comes in the second step. The id is already gone by then, and a job added from inside the
// callback gets its first run at once.
TEST_F(JobRunner, StepsAtOnceThenEveryFrameAndCallsBackAfterRemoval) {
    int taken = 0;
    int followUpTaken = 0;
    int finished = 0;
    const int key = UpdateService::AddJob(Steps(3, taken), [&](int id) {
        finished = id;
        EXPECT_FALSE(UpdateService::ContainsJob(id));
        UpdateService::AddJob(Steps(9, followUpTaken));
    });
    EXPECT_EQ(taken, 1);
    Step();
    EXPECT_EQ(finished, 0);
    Step();
    EXPECT_EQ(finished, key);
    EXPECT_EQ(followUpTaken, 1);
}

TEST_F(JobRunner, FailingJobIsDroppedAndTheOthersGoOn) {
    EXPECT_THROW(UpdateService::AddJob({}), std::invalid_argument);
    int taken = 0;
    // The first run happens inside AddJob while taken is 0, and passes. Adding the next job raises
    // taken to 1, so this one throws in the coming step, which must leave one logged error and no
    // callback.
    const int failing = UpdateService::AddJob([&] { return taken == 0 ? true : throw std::runtime_error("broken"); },
                                              [](int) { ADD_FAILURE(); });
    const int sound = UpdateService::AddJob(Steps(9, taken));
    Step();
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(taken, 2);
    EXPECT_FALSE(UpdateService::RemoveJob(failing));
    EXPECT_TRUE(UpdateService::RemoveJob(sound));
}

TEST_F(JobRunner, EveryJobHasAnIdOfItsOwnThatIsNeverHandedOutAgain) {
    int taken = 0;
    const int finished = UpdateService::AddJob([] { return false; });
    const UpdateService::Job job = Steps(9, taken);
    // Both copies raise the same counter: one run each on being added makes 2, and the one step
    // makes 4.
    const int first = UpdateService::AddJob(job);
    const int second = UpdateService::AddJob(job);
    EXPECT_NE(first, second);
    EXPECT_FALSE(UpdateService::RemoveJob(finished));
    Step();
    EXPECT_EQ(taken, 4);
    EXPECT_TRUE(UpdateService::RemoveJob(first));
    EXPECT_TRUE(UpdateService::ContainsJob(second));
}

TEST_F(JobRunner, OneRunnerServesAcrossScenes) {
    int taken = 0;
    UpdateService::AddJob(Steps(9, taken));
    // The extra service is gone after a step, and the job still runs once a frame: 1 on being
    // added, 1 here and 2 around the scene change make 4.
    const Ref<UpdateService> second = Node::Create("Other").Add<UpdateService>();
    Step();
    EXPECT_FALSE(second);
    CurrentScene().Register("Next", [](Node&) {});
    CurrentScene().Load("Next");
    Step(2);
    EXPECT_EQ(taken, 4);
}

class KitTween : public EngineTest {
protected:
    void OnLaunch() override {
        // Frames of this length add up exactly.
        framesPerSecond = 16;
        node = Node::Create("Mover");
    }

    Ref<Node> node;
};

TEST_F(KitTween, ArrivesExactlyAndAYoyoComesBack) {
    int finished = 0;
    const Token token = TweenPosition(node, Vec3{4, 0, 0}, {false, 1}, [&](int id) { finished = id; });
    // The yoyo goes out and back within its one second, so it stands at 3 after 8 frames and at
    // its old scale after 16.
    TweenScale(node, Vec3{3}, {true, 1});
    Step(8);
    EXPECT_EQ(node->Position().x, 2);
    EXPECT_EQ(node->LocalScale(), Vec3{3});
    Step(8);
    EXPECT_EQ(node->Position().x, 4);
    EXPECT_EQ(node->LocalScale(), kOne);
    EXPECT_EQ(finished, token.Value());
    EXPECT_FALSE(token.IsValid());

    // A duration of 0 sets the end value within the call and leaves nothing to stop, hence the
    // invalid token.
    EXPECT_FALSE(TweenLocalPosition(node, kUp, {false, 0}).IsValid());
    EXPECT_EQ(node->Position(), kUp);
}

TEST_F(KitTween, LoopRunsUntilStoppedOrItsTargetIsGone) {
    const Token stopped = LoopPosition(node, kZero, Vec3{4, 0, 0}, {false, 2});
    bool calledBack = false;
    LoopManual(
        node, {false, 1}, [](const Ref<Node>& to, float ratio) { to->SetLocalScale(1 + ratio); },
        [&](int) { calledBack = true; });
    // 40 frames are 2.5 seconds: the two-second loop is a quarter into its second pass, at x = 1,
    // and stopping holds it there. The one-second loop runs 4 frames more, to 2.75 seconds, which
    // gives a scale of 1.75.
    Step(40);
    EXPECT_TRUE(stopped.Stop());
    EXPECT_FALSE(stopped.Stop());
    Step(4);
    EXPECT_EQ(node->Position().x, 1);
    EXPECT_EQ(node->LocalScale().x, 1.75f);

    node->Destroy();
    Step(2);
    EXPECT_TRUE(calledBack);
}

TEST_F(KitTween, PauseFreezesOnlyTheScaledClocks) {
    PerRun<Clock>().timeScale = 0;
    for (const auto& [clock, moves] : {std::pair{TimeType::Scale, false},
                                       {TimeType::Unscale, true},
                                       {TimeType::FixedScale, false},
                                       {TimeType::FixedUnscale, true},
                                       {TimeType::Real, true}}) {
        // Starting at -1 tells a tween that wrote 0 on a halted clock from one that never wrote.
        float ratio = -1;
        const Token token =
            TweenManual(&ratio, Params(clock).SetCurve(AnimationCurve::Linear()), [](float* to, float r) { *to = r; });
        Step(16);
        EXPECT_NEAR(ratio, moves ? 0.5f : 0, 0.011f);
        // The tween writes through a pointer to this pass's ratio, so it has to end before that
        // goes out of scope.
        token.Stop();
    }
}

TEST_F(KitTween, TurnsTheLongWayAndLooksAtNodes) {
    TweenRotation(node, Vec3{0, 350, 0}, {false, 1});
    Step(8);
    // The angle runs from 0 through 175 to 350; the shortest turn would be at 355 here.
    EXPECT_NEAR(EulerAngles(node->Rotation()).y, 175, 0.01f);
    Step(8);
    TweenLookAt(node, Node::Create("Sight").SetPosition(kRight), {false, 0});
    EXPECT_NEAR(node->Forward().x, 1, 1e-4f);
}

TEST_F(KitTween, FadesMaterialsSpritesAndGraphics) {
    const Ref<MeshRenderer> mesh = node->Add<MeshRenderer>();
    const Ref<SpriteRenderer> sprite = node->Add<SpriteRenderer>();
    const Ref<ui::Image> image = Node::Create("Image").Add<ui::Image>();
    TweenColor(mesh, kClear, {false, 1});
    LoopColor(sprite, kClear, {false, 1});
    TweenColor(image, kClear, kWhite, {false, 1});
    // A quarter of the way: fading from white to clear leaves 0.75, while the image, given clear
    // as its start, has reached 0.25.
    Step(4);
    EXPECT_EQ(mesh->material.color.a, 0.75f);
    EXPECT_EQ(sprite->color.g, 0.75f);
    EXPECT_EQ(image->color.r, 0.25f);
}

TEST_F(KitTween, MissingArgumentsAreNamed) {
    // Gives the message of an invalid_argument, or an empty string when nothing was thrown;
    // another type of exception passes through and fails the test. Messages are compared whole, so
    // a change of wording has to be made here too.
    const auto complaint = [](const std::function<void()>& start) -> std::string {
        try {
            start();
        } catch (const std::invalid_argument& error) {
            return error.what();
        }
        return {};
    };
    EXPECT_EQ(complaint([] { TweenScale(nullptr, kZero, kOne, {false, 1}); }), "TweenUtil : to is null");
    EXPECT_EQ(complaint([&] { LoopPosition(node, Ref<Node>{}, {false, 1}); }), "TweenUtil : form is null");
    EXPECT_EQ(complaint([] { TweenManual(nullptr, {false, 1}); }), "TweenUtil : job is null");
    EXPECT_EQ(complaint([] { TweenManual(5, {false, 1}, nullptr); }), "TweenUtil : interpolate is null");
}

TEST(KitEasing, CurvesFollowTheirFormulas) {
    using enum EaseUtil::EaseType;
    // QuadIn at -0.5 gives 0.25, so the input is not clamped to 0..1, and the Expo curves miss
    // their ends by 1/1024.
    const std::vector<std::tuple<EaseUtil::EaseType, float, float>> cases{
        {SineOut, 1.0f / 3, 0.5f},    {QuadOut, 0.25f, 0.4375f},   {QuadIn, -0.5f, 0.25f},
        {QuintOut, 0.5f, 0.96875f},   {ExpoIn, 0, 1.0f / 1024},    {ExpoOut, 1, 1023.0f / 1024},
        {CircOut, 0.4f, 0.8f},        {BackIn, 0.5f, -0.0876975f}, {ElasticOut, 0.1f, 1.25f},
        {BounceOut, 0.5f, 0.765625f}, {BounceIn, 0.5f, 0.234375f},
    };
    for (const auto& [type, t, value] : cases)
        EXPECT_NEAR(EaseUtil::Interpolate(type, t), value, 1e-5f) << static_cast<int>(type);
    // Two curves are joined at a split, 0.5 by default, and each is shrunk to its share. At 0.25
    // QuadIn is halfway: 0.25 * 0.5 = 0.125. With the split at 0.25, 0.625 is halfway through
    // QuadOut: 0.25 + 0.75 * 0.75 = 0.8125. A split at 1 leaves the second curve no length.
    EXPECT_EQ(EaseUtil::Interpolate(QuadIn, QuadOut, 0.25f), 0.125f);
    EXPECT_EQ(EaseUtil::Interpolate(QuadIn, QuadOut, 0.625f, 0.25f), 0.8125f);
    EXPECT_EQ(EaseUtil::Interpolate(QuadIn, QuadOut, 1, 1), 1);
}

TEST(KitEasing, BakedCurveSkipsTheLastSampleButOne) {
    AnimationCurve curve = AnimationCurve::Linear();
    EaseUtil::ToAnimationCurve(&curve, EaseUtil::EaseType::QuadIn, 4);
    ASSERT_EQ(curve.keys.size(), 4);
    EXPECT_EQ(curve.keys[2].time, 0.5f);
    // The curve is straight between the keys at 0.5 and 1: a quarter of the way from 0.25 to 1 is
    // 0.4375, where QuadIn itself would give 0.390625.
    EXPECT_NEAR(curve.Evaluate(0.625f), 0.4375f, 1e-4f);
    EXPECT_EQ(curve.Evaluate(1), 1);
}

} // namespace
