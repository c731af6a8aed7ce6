#pragma once

#include <vector>

#include <tsl/ordered_map.h>

#include "engine/async/Task.h"
#include "game/core/Enums.h"
#include "game/core/Fwd.h"
#include "game/core/Singleton.h"
#include "game/facilities/Fwd.h"

namespace VELMODEV {

/// The stage's facilities by key, and how full the park is.
class FacilityManager : public Singleton<FacilityManager> {
public:
    tsl::ordered_map<FacilityKeys, engine::Ref<Building>> _buildingDic;
    /// The sum of the visitor limits of the built facilities.
    int maximumUserCount = 0;
    /// Visitors who have passed the ticket office and may still want a facility.
    int currentUserCount = 0;
    /// The built facilities in ascending order, as of the last BuildingSort.
    std::vector<FacilityKeys> sortedUnlockKeys;

    /// The park is full.
    bool UseAllFacility() const { return currentUserCount >= maximumUserCount; }
    /// None when the stage has no such facility.
    engine::Ref<Building> Find(FacilityKeys key) const;

    void BuildingSort();
    /// Ends every hub's service and using timers, before a stage change.
    engine::Task BuildingAllStop();

private:
    void OnStart() override { BuildingSort(); }
};

} // namespace VELMODEV
