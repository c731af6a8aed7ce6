#pragma once

#include "game/core/Enums.h"

namespace VELMODEV {

/// The way from one stage to another: save, draw the curtain, stop the park, load.
class StageTravel {
public:
    /// Ignored while a journey is under way. When `stage` fails to load, the stage that was left loads again.
    static void Begin(Enums::Stage stage);
    static bool IsUnderWay();
};

} // namespace VELMODEV
