/*
 * Drives a stage for the progression tests by moving the player, paying pads and answering popups
 * while frames run. PlayPastTutorial records the start position that StepAside returns to, so it
 * has to run before Pay or BuyAllBefore. BuyAllBefore alternates Pay and Settle, so that the shows
 * set off by one purchase are over before the next pad is tried.
 */
#include "tests/game/progression/ProgressionTest.h"

#include "engine/navigation/NavAgent.h"
#include "engine/ui/Button.h"
#include "game/characters/camera/MainCamera.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/UIJoystick.h"
#include "game/progression/stars/Status.h"
#include "game/progression/tutorial/ProductionManager.h"
#include "game/progression/upgrades/FacilityUpgradeUI.h"
#include "game/progression/upgrades/FacilityUpgradeUIContent.h"
#include "tools/playtest/Sights.h"

using namespace engine;
using namespace VELMODEV;

MoneyTrigger& ProgressionTest::Pad(const std::string& key) { return TriggerManager::Instance().FindPad(key); }

std::string ProgressionTest::OpenPopup() {
    const Ref<Node> screen = playtest::CoveringScreen();
    return screen ? screen->name : "";
}

void ProgressionTest::PlayPastTutorial() {
    SkipTutorial();
    Play();
    start = Player::Instance().GetNode().Position();
    Run(1.5f);
}

void ProgressionTest::KillAndResume() {
    Relaunch();
    Play();
}

void ProgressionTest::StandAt(Vec3 place) {
    Player::Instance().Sibling<NavAgent>()->Warp(place);
    Run(0.05f);
}

void ProgressionTest::StepAside() { StandAt(start); }

void ProgressionTest::Pay(const std::string& key) {
    MoneyTrigger& pad = Pad(key);
    StepAside();
    // The player waits off the pad until it is live and at full scale, and steps on only with its
    // price already added to the wallet.
    ASSERT_TRUE(RunUntil([&] { return pad.IsLive() && pad.GetNode().LocalScale() == kOne; }))
        << key << " is not on offer";
    Record().AddMoney(pad._prise);
    StandAt(pad.GetNode().Position());
    ASSERT_TRUE(RunUntil([&] { return !pad.IsLive(); }, 2)) << key << " took no money";
}

void ProgressionTest::Settle(const std::function<void()>& everyFrame) {
    const ProductionManager& director = ProductionManager::Instance();
    int calmFrames = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Called before any popup is answered, so the callback still sees a popup that this
            // same frame closes.
            if (everyFrame) everyFrame();
            if (OpenPopup() == "UI_LevelUp") Tap("Continue");
            if (const auto chooser = FacilityUpgradeUI::Instance()) chooser->contentList.at(0)->OnclickConfirmButton();
            const bool calm = CanSteer() && OpenPopup().empty() && !director._status->IsBusy() &&
                              !director.mainCamera->MainCameraCanMove();
            // One busy frame resets the count: ten calm frames and then a popup start again from
            // 0, and only the eleventh calm frame in a row ends the wait.
            calmFrames = calm ? calmFrames + 1 : 0;
            return calmFrames > 10;
        },
        60));
}

void ProgressionTest::BuyAllBefore(const std::string& key) {
    for (const auto& [earlier, row] : TriggerManager::TriggerSettingDic()) {
        if (earlier == key) break;
        if (Pad(earlier).IsBought()) continue;
        // A failed ASSERT leaves only the function it is in; this wrapper also ends the loop.
        ASSERT_NO_FATAL_FAILURE(Pay(earlier));
        ASSERT_NO_FATAL_FAILURE(Settle());
    }
    StepAside();
}

void ProgressionTest::AwaitPopup(const std::string& name) {
    ASSERT_TRUE(RunUntil([&] { return OpenPopup() == name; })) << name << " never opened";
    Run(0.6f);
}

void ProgressionTest::Tap(const std::string& button) {
    Ref<Node> target;
    for (const Ref<ui::Button>& candidate : playtest::CoveringScreen()->GetAllInChildren<ui::Button>()) {
        // Later matches overwrite earlier ones; with no match nothing is tapped, yet a frame still
        // passes.
        if (candidate->GetNode().name == button) target = candidate->GetNode();
    }
    if (target) thumb.Tap(*target);
    Step();
}
