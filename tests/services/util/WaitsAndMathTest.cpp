/*
 * Checks the awaitable waits against the game clock, and the number and transform helpers against
 * worked values. A wait is run inside a small coroutine whose Task tells whether it is still
 * pending while the test steps frames. The wait tests need only the engine; the math tests use the
 * interface fixture for its screen.
 */
#include <limits>

#include "engine/core/Clock.h"
#include "services/util/math/MathUtil.h"
#include "services/util/math/TransformExtensions.h"
#include "services/util/waits/RoutineWaiter.h"
#include "tests/support/InterfaceTest.h"

using namespace engine;
using namespace Tamberlo;
using namespace Tamberlo::RoutineUtil;

namespace {

using WaitKit = EngineTest;
using MathKit = InterfaceTest;

// The wait is taken by value and so lives in the coroutine's frame; a reference to a temporary
// would dangle once the coroutine suspends.
template <class Awaitable>
Task Await(Awaitable wait) {
    co_await wait;
}

TEST_F(WaitKit, TimeAndConditionCombineFromTheMomentOfTheAwait) {
    const Predicate yes = [] { return true; };
    const Predicate no = [] { return false; };
    // The waits are all built before the first is awaited, so a wait that counted from its
    // construction would end early in the later cases. An empty predicate ends WaitUntil at once
    // but does not cut short a timed "or" wait.
    const std::vector<std::pair<WaitRoutine, double>> cases{
        {WaitForSeconds(0), 0},
        {WaitUntil({}), 0},
        {WaitWhile(no), 0},
        {WaitForSeconds(1), 1},
        {WaitForSecondsOrUntil(1, yes), 0},
        {WaitForSecondsOrWhile(1, yes), 1},
        {WaitForSecondsAndUntil(1, yes), 1},
        {WaitForSecondsAndWhile(1, no), 1},
        {WaitForSecondsRealtimeOrWhile(1, {}), 1},
    };
    for (const auto& [wait, seconds] : cases) {
        const double start = GameTime();
        const Task task = Await(wait);
        while (task.IsRunning()) Step();
        // The tolerance is 2% of the wait, a little over one frame for a second, and nothing for
        // 0: those waits must finish without a single step.
        EXPECT_NEAR(GameTime() - start, seconds, seconds * 0.02);
    }
}

TEST_F(WaitKit, APauseHoldsOnlyGameTimeAndPhysics) {
    PerRun<Clock>().timeScale = 0;
    const Task scaled = Await(WaitForSeconds(0.1));
    const Task physics = Await(WaitForPhysicsStep());
    const Task unscaled = Await(WaitForSecondsUnscaled(0.1));
    const Task frame = Await(WaitForEndOfFrame());
    Run(1);
    EXPECT_TRUE(scaled.IsRunning() && physics.IsRunning());
    EXPECT_FALSE(unscaled.IsRunning() || frame.IsRunning());

    PerRun<Clock>().timeScale = 1;
    Run(0.2f);
    EXPECT_FALSE(scaled.IsRunning() || physics.IsRunning());
}

TEST_F(WaitKit, OneSignalReleasesOneWaitEvenALaterOne) {
    RoutineWaiter latch;
    // A signal with nobody waiting is kept for the next wait, which uses it up; otherwise the
    // first of the two waits below would not need a signal of its own.
    latch.Signal();
    EXPECT_FALSE(Await(latch.Wait()).IsRunning());

    const Task first = Await(latch.Wait());
    const Task second = Await(latch.Wait());
    latch.Signal();
    Step(3);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(second.IsRunning());
}

TEST_F(MathKit, NumbersRoundAndWrapAsPromised) {
    // The lower bound wins when the bounds are crossed. For whole numbers, -5.5 becomes -5 and a
    // ratio of 2 stops at the largest int instead of overflowing, whereas PowInt wraps to 0 at
    // 2^32.
    EXPECT_EQ(MathUtil::Clamp(5, 10, 0), 10);
    EXPECT_EQ(MathUtil::Lerp(0, -10, 0.55f), -5);
    EXPECT_EQ(MathUtil::Lerp(0, std::numeric_limits<int>::max(), 2.0f), std::numeric_limits<int>::max());
    EXPECT_EQ(MathUtil::Repeat(-1.0, 3.0), 2);
    EXPECT_EQ(MathUtil::Repeat(4, 3, true), 2);
    EXPECT_EQ(MathUtil::PowInt(2, 32), 0);
    EXPECT_EQ(MathUtil::Calc_Percent_Between_A_and_B(1, 1, 1), 1);
    EXPECT_EQ(MathUtil::Calc_Percent_Between_A_and_B(10, 0, 2.5f), 0.75f);

    int whole = 0;
    double real = 0;
    // Whole division cuts toward zero, -7 = -3 * 2 - 1, while the real one rounds down and keeps
    // the remainder positive, -7 = -4 * 2 + 1.
    EXPECT_EQ(MathUtil::DivRem(-7, 2, whole), -3);
    EXPECT_EQ(MathUtil::DivRem(-7.0, 2.0, real), -4);
    EXPECT_EQ(std::pair(whole, real), std::pair(-1, 1.0));
}

TEST_F(MathKit, PresetsAnchorARectangleAndHeadingsIgnoreHeight) {
    ui::RectTransform& rect = ui::RectOf(ui::AddRect(screen, "Rect", ui::Sized(10, 20)));
    TransformExtensions::SetAnchor(rect, AnchorType::MiddleStretch);
    // The size is in canvas units, 1080 across the 540 pixels of the screen; stretching adds the
    // rectangle's own 10 to that.
    EXPECT_EQ(rect.Size(), Vec2(1090, 20));
    TransformExtensions::SetPivot(rect, PivotType::RightTop);
    TransformExtensions::SetFullStretch(rect);
    EXPECT_EQ(rect.ScreenRect(), (Rect{{0, 0}, {540, 960}}));
    EXPECT_FLOAT_EQ(TransformExtensions::LookAngle_OnlyYAxis(Node::Create("Eye"), Vec3{1, 5, 0}), 90);
}

} // namespace
