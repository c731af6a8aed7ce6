#pragma once

#include <limits>

#include "engine/scene/Node.h"

namespace playtest {

/// The bot's only way to act on the game.
class Thumb {
public:
    /// Holds the joystick over towards a direction on the ground.
    void Steer(engine::Vec3 direction);
    /// Lets go; `age` seconds before the next frame begins, as a real finger lets go part of the way into a frame.
    void Lift(float age = std::numeric_limits<float>::infinity());
    void Tap(engine::Vec2 point);
    /// Taps the middle of a widget, unless it is covered, off the screen or a button that is switched off.
    bool Tap(engine::Node& widget);
    /// A whole drag, within one frame.
    void Swipe(engine::Vec2 from, engine::Vec2 to);

    static bool CanTap(engine::Node& widget);

private:
    bool steering = false;
    engine::Vec2 position{0};
};

} // namespace playtest
