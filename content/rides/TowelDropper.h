#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Node.h"
#include "game/facilities/Fwd.h"

namespace content {

/// Sits beside a ride model's animator, and leaves a towel on the ride or its deck chair every so many runs.
class TowelDropper : public engine::Component {
public:
    static constexpr const char* kEvent = "TrashPlacement";

    TowelDropper(VELMODEV::Building& hub, int runsPerTowel);

private:
    void OnAnimationEvent(std::string_view name) override;
    engine::Routine CountRun();

    engine::Ref<VELMODEV::Building> hub;
    int runsPerTowel;
    int runs = 0;
    engine::Routine counting;
};

} // namespace content
