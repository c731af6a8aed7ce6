/*
 * Checks the counters that show a currency and the particle bursts that feed them. A Purse holds
 * the amount and raises an event; each Counter subscribes to the purse of its value type, and a
 * gain is counted up in its label, with particles if it has an effector. The later tests drive
 * CurrencyEffector alone, to look at flight times, pool size and hiding. Purses come from PerRun,
 * so one SetCoins reaches all the int counters on the screen.
 */
#include <algorithm>

#include "engine/ui/Label.h"
#include "services/util/currency/CurrencyEffector.h"
#include "services/util/currency/CurrencyHUDBase.h"
#include "services/util/currency/CurrencyHUDBase_BigInt.h"
#include "tests/support/InterfaceTest.h"

using namespace engine;
using namespace engine::ui;
using namespace Tamberlo;

namespace {

template <class Value>
struct Purse {
    Value amount = 0;
    Event<const Value&> onChanged;

    // The amount is stored before the event is raised, so a listener that asks the purse again
    // sees the value it was just told.
    void Set(Value value) { onChanged(amount = value); }
};

// Fills in the hooks with the least that works and tallies landings and haptic ticks. The base is
// a parameter so that the int and the BigInteger counter share one body; the label then sits in a
// dependent base, hence the "this->" in Shown.
template <class Base, class Value>
struct Counter : Base {
    int landed = 0;
    int ticks = 0;

    std::string Shown() const { return this->_valueTMP->Text(); }

    void _OnDestroy() override {}
    void _Start() override {}
    void _OnAbsorbParticle() override { ++landed; }
    void PlayHaptic() override { ++ticks; }
    void RegistEvent(const Base::Callback& callback) override {
        PerRun<Purse<Value>>().onChanged.Subscribe(*this, callback);
    }
    // The subscription is found by the counter that owns it, so the callback need not be compared.
    void UnregistEvent(const Base::Callback&) override { PerRun<Purse<Value>>().onChanged.Unsubscribe(*this); }
    void _ApplyValue_ForUI(const Value&) override {}
    Value GetCurrencyValue_FromUserData() const override { return PerRun<Purse<Value>>().amount; }
};

using Coins = Counter<CurrencyHUDBase, int>;

class Currency : public InterfaceTest {
protected:
    CurrencyEffector& AddEffector() {
        auto& fx = Widget<CurrencyEffector>({});
        fx._particleOrigin = &particle;
        fx._spread_CenterPoint = RectOf(AddRect(screen, "Spread", {}));
        fx._absorb_CenterPoint = RectOf(AddRect(screen, "Absorb", At(kTopLeft, {0, 0}, {100, 100})));
        return fx;
    }

    template <class T = Coins>
    T& AddCounter(const Ref<CurrencyEffector>& fx = {}) {
        return *screen
                    ->AddChild("Counter",
                               [&](Node& node) {
                                   // Label and effector are set within the setup function, so the
                                   // counter is fully wired when AddChild returns.
                                   T& counter = node.Add<T>();
                                   counter._valueTMP = node.Add<Label>();
                                   counter._fx = fx;
                               })
                    .template Get<T>();
    }

    static std::ptrdiff_t InUse(const CurrencyEffector& fx) {
        return std::ranges::count_if(fx._particleList, &CurrencyParticle::IsUsed);
    }
    static void SetCoins(int amount) { PerRun<Purse<int>>().Set(amount); }

    Template particle{"Particle", [](Node& node) { node.Add<CurrencyParticle>()._rectTransform = RectOf(node); }};
};

TEST_F(Currency, TheNewestCounterCountsUpAsParticlesLandAndTheOthersJump) {
    Coins& older = AddCounter();
    Coins& newer = AddCounter(AddEffector());
    SetCoins(100);
    EXPECT_EQ(older.Shown(), "100");
    EXPECT_EQ(InUse(newer._fx), 30);

    Run(0.5f);
    EXPECT_EQ(newer.Shown(), "0");
    // This stops after the 15th landing and before the last, so the label must lie strictly
    // between 0 and 100. Landings raise the number; before the first one, at half a second, it is
    // still 0.
    ASSERT_TRUE(RunUntil([&] { return newer.landed >= 15; }));
    EXPECT_GT(std::stoi(newer.Shown()), 0);
    EXPECT_LT(std::stoi(newer.Shown()), 100);
    Run(1);
    EXPECT_EQ(newer.Shown(), "100");
    EXPECT_EQ(newer.landed, 30);
    // Thirty landings may give at most five ticks, so haptics must not play for each particle.
    EXPECT_LE(newer.ticks, 5);

    // Hiding the focused counter hands the focus back to the one added before it.
    newer.GetNode().SetActive(false);
    EXPECT_EQ(Coins::GetFocusedHUD(typeid(Coins)), &older);
}

TEST_F(Currency, EveryChangeOfOneFrameCountsAndALossShowsAtOnce) {
    SetCoins(50);
    Coins& coins = AddCounter();
    SetCoins(80);
    SetCoins(60);
    // The gain from 50 to 80 is still waiting to be counted up, while the loss of 20 is taken off
    // at once: 50 - 20 = 30. Counting up the 30 then ends at 60.
    EXPECT_EQ(coins.Shown(), "30");
    Run(1);
    EXPECT_EQ(coins.Shown(), "60");
    SetCoins(-5);
    EXPECT_EQ(coins.Shown(), "0");
}

TEST_F(Currency, AGainTooSmallForAParticleStillArrives) {
    Coins& coins = AddCounter(AddEffector());
    // At 0.1 particles per unit and a minimum of 0, a gain of 1 is worth a tenth of a particle.
    // One must fly all the same, since landings are what bring the number up.
    coins._minFxMaxCountPerObtain = 0;
    coins._fxCountPerValue = 0.1f;
    SetCoins(1);
    Run(2);
    EXPECT_EQ(coins.Shown(), "1");
    EXPECT_EQ(coins.landed, 1);
}

TEST_F(Currency, BigNumbersCountUpExactly) {
    auto& gems = AddCounter<Counter<CurrencyHUDBase_BigInt, BigInteger>>(AddEffector());
    // This is one more than a multiple of 30, so thirty equal shares would leave 1 over, and a
    // floating-point sum would lose the low digits. The label must still end on the exact number.
    const std::string fortune = "123456789012345678901234567891";
    PerRun<Purse<BigInteger>>().Set(BigInteger(fortune));
    Run(2);
    EXPECT_EQ(gems.Shown(), fortune);
    EXPECT_EQ(gems.landed, 30);
}

TEST_F(Currency, ALoneParticleFliesTheLongestTimeIntoTheMiddleOfTheIcon) {
    CurrencyEffector& fx = AddEffector();
    fx.Init();
    Vec2 flightTimes;
    bool finished = false;
    fx.Play(1, [&](float least, float most) { flightTimes = {least, most}; }, [&] { finished = true; }, nullptr);

    // The flier sits at index 1; watching an idle particle would end the loop at once. The
    // position is noted while the particle is still in use, so the last one kept is from just
    // before it is given back.
    const CurrencyParticle& flier = fx._particleList.at(1);
    Vec2 lastSeen;
    for (; flier.IsUsed(); Step()) lastSeen = flier.GetNode().Position();
    // With one particle the least and the longest time are the same.
    EXPECT_EQ(flightTimes, Vec2(0.7f));
    EXPECT_LT(glm::distance(lastSeen, {25, 935}), 30);
    EXPECT_TRUE(finished);
}

TEST_F(Currency, ThePoolGrowsInStepsToItsCeilingAndHidingEndsEveryBurst) {
    CurrencyEffector& fx = AddEffector();
    fx.Init();
    // The pool grows past the 120 needed to 150, leaving spare particles unused.
    fx.Play(120, {});
    EXPECT_EQ(fx._particleList.size(), 150U);
    EXPECT_TRUE(fx._particleList.at(119)->IsUsed());
    EXPECT_FALSE(fx._particleList.at(120)->IsUsed());

    // Only 180 of these 1000 can fly, as 120 are out already and the ceiling is 300.
    fx.Play(1000, {});
    EXPECT_EQ(InUse(fx), 300);
    std::optional<float> answer;
    // With no particle free the burst is still answered, with a longest time of 0, so a caller
    // that waits for the times gets them.
    fx.Play(1, [&](float, float most) { answer = most; });
    EXPECT_EQ(answer, 0);

    // Subscribed just before hiding: taking particles away must not pass for a landing, or
    // counters would count value that never arrived.
    fx.OnAbsorbParticle().Subscribe([] { ADD_FAILURE() << "a particle landed"; });
    fx.HideAllParticle();
    Run(2);
    EXPECT_EQ(InUse(fx), 0);
}

} // namespace
