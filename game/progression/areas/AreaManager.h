#pragma once

#include <vector>

#include <tsl/ordered_map.h>

#include "engine/async/Task.h"
#include "game/core/Enums.h"
#include "game/core/Singleton.h"
#include "game/progression/Fwd.h"

namespace VELMODEV {

/// The stage's areas beyond its starting ground.
class AreaManager : public Singleton<AreaManager> {
public:
    tsl::ordered_map<Area, engine::Ref<AreaSet>> _areaSetsDict;
    /// How many areas are open.
    int lastArea = 0;
    bool isCamMoving = false;

    /// Whether the stage has the star points for the area of this pad, paid or not.
    bool IsOpen(TriggerType triggerType) const;
    /// A camera visit, dropped while an earlier one runs.
    engine::Task CamMove(std::vector<engine::Ref<engine::Node>> transforms);
    void SetLastArea() { ++lastArea; }

private:
    void OnStart() override;
    /// Pickups, visitors and workers look at the open areas when they start.
    int StartOrder() const override { return -1; }
};

} // namespace VELMODEV
