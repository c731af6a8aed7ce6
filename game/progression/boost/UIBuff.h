#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/scene/Node.h"
#include "engine/ui/Fwd.h"
#include "game/core/Enums.h"
#include "game/core/Fwd.h"
#include "game/progression/Fwd.h"

namespace VELMODEV {

/// The HUD's countdown of a boost, a cooldown or a waiting mascot.
class UIBuff : public engine::Component {
public:
    engine::Ref<engine::ui::Image> buffFill;
    engine::Ref<engine::ui::Image> buffBg;
    engine::Ref<engine::ui::Image> buffFrame;
    engine::Ref<engine::ui::Label> buffText;
    engine::Ref<engine::ui::Image> buffImg;
    engine::Ref<engine::ui::Label> X2Text;
    engine::Ref<engine::ui::Label> coolDownText;
    /// The row of the rewarded-item table, which outlives every widget.
    const RvItemSettingData* data = nullptr;
    /// Tapping the widget shows what it counts down, when that is a place in the park.
    engine::Ref<engine::ui::Button> button;
    /// Its place in the HUD's column of timers, counted from the top, which it keeps while it runs.
    std::size_t place = 0;

    void Init(const RvItemSettingData& row);
    /// Ends the countdown early, and has the HUD remove the widget.
    void StopBuff();
    /// What the countdown has left, in seconds; below zero on its last frame.
    float TimeLeft() const { return currentBuffTime; }
    /// Minutes and seconds, as in "01:05".
    static std::string FormatTime(float timeInSeconds);
    void SetBasicTimerUI();
    void SetMainPlaceRVUI(MainPlaceRvList key);
    /// The waiting mascot or the plaza whose boost this is; none for a boost that the player wears.
    engine::Ref<engine::Node> Subject() const;
    /// Sends the camera to the subject and back: at once, or once a show or a popup that has the screen is over, a
    /// shop's lesson included; a mascot then has the guide's arrows until the player comes onto it or it goes. A timer
    /// with nothing in the park to show, or one whose countdown is a wait, says what it counts down.
    void ShowSubject();
    /// Whether the player can still walk to what it counts down before the time is up, or stands near it: only a
    /// waiting mascot can be out of reach. A timer of something out of reach is not shown.
    bool SubjectWithinReach() const;
    /// Whether the mascot it counts down for stays out past its time for the player who has come onto it.
    bool SubjectWaits() const;
    /// While the plaza boost rests, a toast says when it can be taken again.
    static void SayWhenThePlazaBoostIsBack();

private:
    void OnCreate() override;
    engine::Routine CountDown(engine::Ref<engine::ui::Label> label);
    void ShowParts(bool coolingDown, bool doubling);
    engine::Task Visit();

    float currentBuffTime = 0;
    float amountBuffTime = 0;
    engine::Routine durationTimer;
    /// The visit that a tap asked for, waiting for its turn or under way; more taps meanwhile ask for no more.
    engine::Task visiting;
    /// The camera has shown the player what it counts down.
    bool looked = false;
};

} // namespace VELMODEV
