/*
 * Covers small services that play leans on: the singleton lookup, the object pool, the flights of
 * carried goods and money, and the number texts. The pool treats an inactive instance as free, so
 * the tests take objects, return them at once or after a delay, and compare addresses or parents
 * to see which instance came back. Loading the pool anew stands for a change of stage, which has
 * to end flights and returns still under way. Flights are checked partway and at landing by
 * running short stretches of simulated time.
 */
#include <algorithm>
#include <vector>

#include "game/core/ExtensionMethods.h"
#include "game/core/Vibration.h"
#include "game/core/text/NumberText.h"
#include "tests/game/core/SmallPool.h"

using namespace engine;
using namespace VELMODEV;

namespace {

// An empty manager, enough to show that Instance creates a node named after the type when none
// exists yet.
struct Referee : Singleton<Referee> {};

TEST_F(SmallPool, FirstManagerIsTheOneUntilItsSceneGoes) {
    const Ref<Referee> first = Referee::Instance();
    EXPECT_EQ(first->GetNode().name, "Referee");
    // A second manager on another node must not take over while the first is alive.
    Node::Create("Second").Add<Referee>();
    EXPECT_EQ(first, &Referee::Instance());

    CurrentScene().Register("Next", [](Node& root) { root.AddChild("Third").Add<Referee>(); });
    CurrentScene().Load("Next");
    // The requested scene is in place after one frame. The first manager went with the old scene,
    // so the lookup finds the one on Third, while the pool still has its templates.
    Step();
    EXPECT_EQ(Referee::Instance().GetNode().name, "Third");
    EXPECT_TRUE(Pool().HasTemplate("Ball"));
}

TEST_F(SmallPool, InstanceIsFreeWhileInactiveAndThePoolGrowsOnDemand) {
    // Getting an object does not activate it, so it still counts as free and the second call
    // returns the same one.
    EXPECT_EQ(&Pool().GetObjectFromPool("Ball"), &Pool().GetObjectFromPool("Ball"));
    Node& first = TakeBall();
    EXPECT_NE(&TakeBall(), &first);

    // The ball is detached to show that the return also puts it back under the pool's own node.
    // The delay is 0.5 seconds: still active at 0.4, back at 0.6.
    first.SetParent(nullptr);
    Pool().ReturnObjectToPool(first, 0.5f);
    Run(0.4f);
    EXPECT_TRUE(first.IsActive());
    Run(0.2f);
    EXPECT_EQ(first.Parent()->name, "[Ball]");
    EXPECT_EQ(&TakeBall(), &first);
}

TEST_F(SmallPool, StrangersAreRefused) {
    EXPECT_ANY_THROW(Pool().GetObjectFromPool("Cube"));
    Node& cube = Node::Create("Cube");
    Pool().ReturnObjectToPool(cube);
    EXPECT_TRUE(cube.IsActive());
    // Returning a stranger is reported as one error and leaves the node as it was, whereas asking
    // for an unknown name throws.
    EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(SmallPool, StageChangeTakesEverythingBackAndEndsItsFlightsAndDelayedReturns) {
    Node& shelf = Node::Create("Shelf");
    // Leaves a destroyed instance behind, which the pool has to cope with when it next looks for a
    // free one and when it reloads.
    TakeBall().Destroy();
    Node& ball = TakeBall();
    Step();
    ExtensionMethods::MoveObject(ball, {5, 0, 0}, shelf);
    Pool().ReturnObjectToPool(ball, 0.5f);

    const Task load = Pool().LoadPool();
    ASSERT_TRUE(RunUntil([&] { return !load.IsRunning(); }));
    // The same ball is in use again. Had the old flight survived, it would now land on the shelf;
    // had the delayed return survived, the ball would be switched off within the next second.
    ASSERT_EQ(&TakeBall(), &ball);
    Run(1);
    EXPECT_TRUE(ball.IsActive());
    EXPECT_EQ(shelf.ChildCount(), 0);
}

TEST_F(SmallPool, StageChangeLetsEveryFreeFigureOfTheCrowdGo) {
    std::vector<Ref<Node>> guests;
    std::vector<Ref<Node>> balls;
    for (int i = 0; i < 5; ++i) {
        guests.emplace_back(Take("Guest"));
        balls.emplace_back(TakeBall());
    }
    Node& aside = Node::Create("Aside");
    // One guest is moved out from under the pool's node, so the reload has to find it by more than
    // its parent.
    guests.back()->SetParent(aside);

    const Task load = Pool().LoadPool();
    ASSERT_TRUE(RunUntil([&] { return !load.IsRunning(); }));
    Step();
    const auto alive = [](const std::vector<Ref<Node>>& taken) {
        // A Ref reads as false once its node is destroyed, so this counts the survivors. The frame
        // stepped after the load lets the destruction take effect.
        return std::ranges::count_if(taken, [](const Ref<Node>& each) { return bool(each); });
    };
    // A skin of the crowd is one park's: the next park makes again the figures it needs.
    EXPECT_EQ(alive(guests), 0);
    // What is not a skin of the crowd may be held free by what lasts the whole run, and stays.
    EXPECT_EQ(alive(balls), 5);
    // The pool still hands out as many as are asked for.
    const Ref<Node> first = Take("Guest");
    EXPECT_EQ(first->Parent()->name, "[Guest]");
    EXPECT_NE(&Take("Guest"), first.Get());
    EXPECT_EQ(aside.ChildCount(), 0);
}

TEST_F(SmallPool, StageChangeLetsGoOfTheFreeVisitorsLitterPilesAndGoodsThatTheLastParkTook) {
    // A park full of visitors, litter, piles and goods gives them all back as it ends; kept, they would hold the room
    // of the largest park so far while the next starts with none in use.
    constexpr int kTaken = 6;
    for (const char* name : kTakenInPlay) {
        SCOPED_TRACE(name);
        std::vector<Ref<Node>> taken;
        // All six are held at once, so the pool has to grow to six instances before the reload
        // lets them go.
        for (int i = 0; i < kTaken; ++i) taken.emplace_back(Take(name));

        const Task load = Pool().LoadPool();
        ASSERT_TRUE(RunUntil([&] { return !load.IsRunning(); }));
        Step();
        EXPECT_EQ(std::ranges::count_if(taken, [](const Ref<Node>& each) { return bool(each); }), 0);
        // The next park takes as many as it needs, each a new one.
        const Ref<Node> next = Take(name);
        EXPECT_EQ(next->Parent()->name, "[" + std::string(name) + "]");
        EXPECT_NE(&Take(name), next.Get());
    }
}

TEST_F(SmallPool, CarriedThingArchesOverAndLandsOnItsHolder) {
    Node& shelf = Node::Create("Shelf").SetPosition({6, 0, 0});
    Node& ball = TakeBall();
    const Task flight = ExtensionMethods::MoveObject(ball, {6, 0.5f, 0}, shelf);
    Run(0.1f);
    // The target is only 0.5 high, so a height above 2.8 after a tenth of a second can only come
    // from the arc.
    EXPECT_GT(ball.Position().y, 2.8f);
    Run(0.4f);
    EXPECT_FALSE(flight.IsRunning());
    EXPECT_EQ(ball.Parent(), &shelf);
    // The flight aims at a world position, and landing turns it into one relative to the shelf:
    // (6, 0.5, 0) less the shelf's (6, 0, 0) is (0, 0.5, 0).
    EXPECT_EQ(ball.LocalPosition(), Vec3(0, 0.5f, 0));
    EXPECT_EQ(ball.LocalScale(), kOne);
}

TEST_F(SmallPool, FlightToThePlayerLandsEarly) {
    Node& hands = Node::Create("Hands");
    Node& ball = TakeBall();
    ExtensionMethods::MoveObject(ball, {3, 0, 0}, hands, false, true, true, {1, 2, 3});
    // The time limit of 0.17 seconds is the point here. On landing the ball takes the last
    // argument as its position within the hands.
    EXPECT_TRUE(RunUntil([&] { return ball.Parent() == &hands; }, 0.17f));
    EXPECT_EQ(ball.LocalPosition(), Vec3(1, 2, 3));
}

TEST_F(SmallPool, MoneyCatchesAMovingTargetAndChimesEvenWithHapticsOff) {
    Vibration::isHapticOn() = false;
    Node& target = Node::Create("Target");
    Node& ball = TakeBall();
    ExtensionMethods::MoveInRandomArc(ball, target, true);
    Run(0.2f);
    // The target moves while the money is in the air. It has to end at the new place, 0.5 above
    // the target, which shows that the aim is followed and not fixed at the start.
    target.SetPosition({4, 0, 4});
    Run(0.4f);
    EXPECT_EQ(ball.Position(), Vec3(4, 0.5f, 4));
    EXPECT_FALSE(ball.IsActive());
    EXPECT_EQ(audio->started, std::vector<std::string>{"SE_CollectMoney.wav"});
    EXPECT_EQ(device->hapticTicks, 0);
}

TEST_F(SmallPool, MoneyWhoseTargetVanishesGoesQuietlyBackToThePool) {
    Node& target = Node::Create("Target");
    Node& ball = TakeBall();
    ExtensionMethods::MoveInRandomArcUI(ball, target, false);
    // Destroyed right after the start, while the flight still refers to it; the money must go back
    // without a chime.
    target.Destroy();
    Run(1);
    EXPECT_FALSE(ball.IsActive());
    EXPECT_TRUE(audio->started.empty());
}

TEST(MoneyText, CutsAndNeverRounds) {
    // Digits are cut: 1099 gives 1.0k where rounding would give 1.1k. Negative amounts stay whole,
    // and huge ones stop at the largest 32-bit integer, 2147483647, shown as 2147483.6k.
    const std::vector<std::pair<float, std::string>> cases{{999.9f, "999"},   {1099, "1.0k"},   {1999.9f, "1.9k"},
                                                           {1e6f, "1000.0k"}, {-1500, "-1500"}, {1e30f, "2147483.6k"}};
    for (const auto& [money, text] : cases) EXPECT_EQ(ExtensionMethods::Convert(money), text);
}

TEST(NumberText, OneDecimalAtMostAndNoneOnAWholeNumber) {
    // This text does round, unlike the money text: 19.96 becomes 20.0 and loses its empty decimal,
    // and -0.04 becomes 0 without a minus sign.
    const std::vector<std::pair<float, std::string>> cases{
        {2.318841f, "2.3"}, {13.91304f, "13.9"}, {20, "20"},       {19.96f, "20"}, {0.05f, "0.1"},
        {0.04f, "0"},       {-0.04f, "0"},       {-1.26f, "-1.3"}, {0, "0"},       {1234567, "1234567"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(OneDecimal(value), text) << value;
}

} // namespace
