/*
 * Checks the state machine with two lamps that switch to each other after a second. Starts and
 * finishes are written into one shared story, so a test reads the order of events from a single
 * string. Init hands the machine a shared set of states and an owner whose visibility governs the
 * timers; Release drops the set again.
 */
#include "engine/async/Wait.h"
#include "services/util/objects/BehaviourBase.h"
#include "services/util/states/SimpleStateMachine.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace Tamberlo;

namespace {

BOOST_DEFINE_ENUM_CLASS(Light, Off, Red, Green, Amber)

/// Asks for the other colour a second after it starts.
class Lamp : public SimpleState<Light> {
public:
    Lamp(Light key, std::string& story) : key(key), story(story) {}

    Light StateKey() const override { return key; }

private:
    void _Start(const Light& previous, const std::any&) override {
        story += fmt::format("{} after {}. ", NameOf(key), NameOf(previous));
        SwapRoutine(timer, [this] { return Switch(); });
    }
    void _Finish(const Light& next) override {
        story += fmt::format("{} yields to {}. ", NameOf(key), NameOf(next));
        ReleaseRoutine(timer);
    }

    // ChangeState has to come last: it leads to _Finish, which releases this very routine.
    Routine Switch() {
        co_await Delay(1);
        ChangeState(key == Light::Red ? Light::Green : Light::Red);
    }

    Light key;
    std::string& story;
    Routine timer;
};

class KitStateMachine : public EngineTest {
protected:
    void OnLaunch() override {
        owner = Node::Create("Crossing").Add<BehaviourBase>();
        // Off gets an entry with no state, and Amber gets no entry at all; the misuse test needs
        // both cases.
        for (const Light key : {Light::Red, Light::Green}) (*lamps)[key] = std::make_shared<Lamp>(key, story);
        (*lamps)[Light::Off] = nullptr;
    }

    SimpleStateMachine<Light> machine;
    std::shared_ptr<SimpleStateMachine<Light>::StateSet> lamps =
        std::make_shared<SimpleStateMachine<Light>::StateSet>();
    Ref<Component> owner;
    std::string story;
};

TEST_F(KitStateMachine, StatesSwitchThemselvesWhileTheOwnerIsShown) {
    machine.Init(lamps, owner);
    EXPECT_FALSE(machine.CurrentState());
    machine.ChangeState(Light::Red);
    // Red gives way to Green after 1 s, so the owner is hidden half a second into Green. Were the
    // timer to run on, Red would be back at 2 s.
    Run(1.5f);
    owner->GetNode().SetActive(false);
    Run(2);
    EXPECT_EQ(machine.CurrentStateKey(), Light::Green);

    machine.Release();
    // The first change names Off as the state before it. Release adds no "yields" entry for Green.
    EXPECT_EQ(story, "Red after Off. Red yields to Green. Green after Red. ");
    EXPECT_FALSE(machine.IsInited());
    EXPECT_TRUE(lamps->empty());
}

TEST_F(KitStateMachine, SecondInitWithTheSameSetLeavesItWhole) {
    machine.Init(lamps, owner);
    // Release empties the set it holds, so an Init that simply released the old set first would
    // empty the one it was just given.
    machine.Init(lamps, owner);
    EXPECT_EQ(lamps->size(), 3);
    machine.ChangeState(Light::Green);
    EXPECT_EQ(story, "Green after Off. ");
}

TEST_F(KitStateMachine, MisuseOnlyLogs) {
    machine.Init(lamps, nullptr);
    machine.ChangeState(Light::Red);
    EXPECT_FALSE(machine.IsInited());
    // One line for the missing owner and one for the change on a machine that was never set up.
    EXPECT_EQ(TakeErrors().size(), 2);

    machine.Init(lamps, owner);
    machine.ChangeState(Light::Amber);
    machine.ChangeState(Light::Off);
    EXPECT_EQ(TakeErrors(),
              (std::vector<std::string>{
                  "[SimpleFSM.SimpleStateMachine.ChangeState] 변경할 상태를 찾을 수 없습니다. 변경할 상태: Amber",
                  "[SimpleFSM.SimpleStateMachine.ChangeState] 변경할 상태가 정상이 아닙니다. 변경할 상태: Off",
              }));
    EXPECT_EQ(story, "");
}

} // namespace

// Members of templates are compiled only when used.
template class Tamberlo::SimpleStateMachine<std::string>;
