#pragma once

#include "engine/async/Cancel.h"
#include "engine/async/Task.h"
#include "engine/scene/Node.h"
#include "game/core/Enums.h"
#include "game/core/Fwd.h"
#include "game/facilities/Fwd.h"

namespace VELMODEV {

/// Counts a facility's rides and breaks it down at the end of its maintenance cycle. It sits on the facility's root.
class MaintenanceSystem : public engine::Component {
public:
    engine::Ref<MaintenanceTrigger> _CleanTrigger;
    /// Rides since the last breakdown, repair or upgrade.
    int _rodeCount = 0;

    /// Counts one ride and, when that was one too many, sees the breakdown through to its repair.
    engine::Task Cleaning(FacilityKeys key, engine::Ref<Building> hub);
    void MaintenanceClear();
    /// Hides the repair pad.
    void Off_CleanObj();

private:
    void OnCreate() override;
    void OnDisable() override { cancel.Renew(); }

    bool IsDue(FacilityKeys key) const;
    engine::Task StayBroken(FacilityKeys key);

    engine::Ref<Building> building;
    engine::CancelSource cancel;
};

} // namespace VELMODEV
