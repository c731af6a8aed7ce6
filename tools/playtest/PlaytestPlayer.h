#pragma once

namespace playtest {

/// Whoever has a finger on the screen. It may read the game's state, but acts only through pointer events.
class PlaytestPlayer {
public:
    virtual ~PlaytestPlayer() = default;

    /// Called before every frame, with the frame's length.
    virtual void Act(float seconds) = 0;
};

class Idler : public PlaytestPlayer {
public:
    void Act(float /*seconds*/) override {}
};

} // namespace playtest
