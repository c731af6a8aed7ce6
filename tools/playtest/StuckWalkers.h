#pragma once

#include <map>

#include "engine/navigation/NavAgent.h"

namespace playtest {

/// Notices walkers that are on their way and get nowhere.
class StuckWalkers {
public:
    static constexpr double kPatienceSeconds = 20;

    /// Call it at least once a second of game time.
    void Look();
    int Count() const { return count; }

private:
    struct Sighting {
        engine::Vec3 position;
        double time = 0;
        bool reported = false;
    };

    std::map<engine::Ref<engine::NavAgent>, Sighting> lastProgress;
    int count = 0;
};

} // namespace playtest
