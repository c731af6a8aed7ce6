#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "tools/playtest/Report.h"

namespace playtest {

struct Plan {
    engine::RunOptions run;
    float framesPerSecond = 60;
    std::optional<double> seconds;
    std::string player = "bot";
    std::string until;
    bool render = false;
    engine::Vec2 size{540, 960};
    std::string shotFile;
    std::string shotFolder;
    std::string overviewFile;
};

/// Boots the game with no window, plays it as fast as it goes, and leaves as a closed window would.
Report Play(const Plan& plan);

} // namespace playtest
