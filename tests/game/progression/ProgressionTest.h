#pragma once

#include <functional>
#include <string>

#include "game/progression/pads/MoneyTrigger.h"
#include "game/progression/pads/TriggerManager.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/bot/Thumb.h"

/// The shipped parks, with a player who is put down wherever a test needs them and never runs out of money.
class ProgressionTest : public GameTest {
protected:
    static VELMODEV::TriggerSaveData& PadFile() { return VELMODEV::TriggerManager::Instance()._triggerSaveData; }
    static VELMODEV::MoneyTrigger& Pad(const std::string& key);
    /// The name of the popup on the screen; empty when there is none.
    static std::string OpenPopup();

    /// Starts the first stage after its tutorial.
    void PlayPastTutorial();
    /// Ends the run without warning, so that nothing more is saved, and comes back to the stage.
    void KillAndResume();

    void StandAt(engine::Vec3 place);
    /// Back to where the player started, which is on no pad.
    void StepAside();
    /// Pays a pad that is on offer with money given for the purpose, and stops in the frame in which it is paid.
    void Pay(const std::string& key);
    /// Runs until the shows are over, giving every popup the plain answer, and looks at every frame on the way.
    void Settle(const std::function<void()>& everyFrame = {});
    /// Pays, in the order of the table, every pad that comes before this one.
    void BuyAllBefore(const std::string& key);

    /// Waits for a popup to open and come to rest.
    void AwaitPopup(const std::string& name);
    /// Taps the last button of that name that is shown on the open popup.
    void Tap(const std::string& button);

    playtest::Thumb thumb;
    engine::Vec3 start{0};
};
