#pragma once

#include <functional>
#include <string>

#include "engine/physics/Collider.h"

namespace playtest {

/// One thing to do in the park: walk into a volume and stand there.
struct Errand {
    /// For the log, such as "repair".
    std::string name;
    engine::Ref<engine::Collider> place;
    /// Also true when there is no point in it any more.
    std::function<bool()> done;
    /// Seconds to stand there before giving up.
    float patience = 4;
    /// Whether running out of patience is the usual way for it to end.
    bool openEnded = false;
    /// Whether the place answers only to somebody who comes in, so that whoever is there must step out first.
    bool freshEntry = false;
};

} // namespace playtest
