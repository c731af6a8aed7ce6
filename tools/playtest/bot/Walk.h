#pragma once

#include <optional>
#include <vector>

#include "tools/playtest/bot/Thumb.h"

namespace playtest {

/// Steers the player along a way through the park. It keeps to the way it chose unless it is held up, since two ways
/// of about the same length would each seem the shorter in turn. It goes round the pads on which the player boards a
/// ride, as somebody would who has other things to do.
class Walk {
public:
    /// The corners of the player's way to a point.
    static std::vector<engine::Vec3> WayTo(engine::Vec3 point);

    /// One frame of walking. False once the player is as near as the paths allow.
    bool Towards(engine::Vec3 point, Thumb& thumb, float seconds);

private:
    std::optional<engine::Vec3> goal;
    /// The next one last.
    std::vector<engine::Vec3> corners;
    /// By when the next corner should have been reached.
    double deadline = 0;
    /// As steered in the last frame; zero at the start of a leg.
    engine::Vec3 heading{0};
    bool careful = false;
};

} // namespace playtest
