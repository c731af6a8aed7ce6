#pragma once

#include "engine/core/Random.h"
#include "tools/playtest/PlaytestPlayer.h"

namespace playtest {

/// Taps and drags at random, and now and then sends the game to the background and back.
class Monkey : public PlaytestPlayer {
public:
    explicit Monkey(std::uint64_t seed) : random(~seed) {}

    void Act(float seconds) override;

private:
    void Press();
    engine::Vec2 AnyPoint();
    engine::Vec2 AnyButton();

    engine::Random random;
    float secondsLeft = 0;
    bool pressing = false;
    engine::Vec2 finger;
    engine::Vec2 destination;
};

} // namespace playtest
