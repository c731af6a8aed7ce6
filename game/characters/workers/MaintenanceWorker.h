#pragma once

#include "game/characters/workers/MoveWorker.h"

namespace VELMODEV {

/// Stands on the nearest repair pad until the ride is mended.
class MaintenanceWorker : public MoveWorker {
private:
    void OnCreate() override;
    void Finding() override;
    /// It never carries anything.
    void GoToReturnPoint() override {}
    bool LoseTarget() override;

    engine::Ref<MaintenanceTrigger> _triggers;
};

} // namespace VELMODEV
