#pragma once

#include <optional>

#include "engine/core/Random.h"
#include "tools/playtest/PlaytestPlayer.h"
#include "tools/playtest/bot/Chores.h"
#include "tools/playtest/bot/Screens.h"
#include "tools/playtest/bot/Thumb.h"
#include "tools/playtest/bot/Walk.h"

namespace playtest {

/// Plays as a diligent person does: runs the park's errands, answers its popups and moves on when a stage is finished.
class Bot : public PlaytestPlayer {
public:
    /// It travels no further than `lastStage`, counted from 1.
    Bot(std::uint64_t seed, int lastStage) : random(~seed), lastStage(lastStage) {}

    void Act(float seconds) override;

private:
    struct Trip {
        Errand errand;
        /// Where to go first, such as out of a place that has to be entered afresh.
        std::optional<engine::Vec3> stepOut;
        Walk walk;
        float secondsWalking = 0;
        float secondsStanding = 0;
        /// Spent stopped on the way where something was handed over.
        float secondsHanded = 0;
    };

    bool UseHud();
    void BeginTrip();
    void ContinueTrip(float seconds);
    void GiveUp(const char* why);
    void PressPlazaButton();
    int WantedStage() const;

    engine::Random random;
    int lastStage;
    Thumb thumb;
    Chores chores{random};
    Screens screens{thumb, random};
    std::optional<Trip> trip;
    engine::Ref<engine::Node> screen;
    /// Seconds until it next taps or decides anything.
    float pause = 0;
    double nextOfficeVisit = 0;
    bool hasRidden = false;
};

} // namespace playtest
