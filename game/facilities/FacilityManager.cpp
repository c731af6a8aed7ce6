/*
 * Finds facilities by key, lists the built ones and stops the routines of them all.
 */
#include "game/facilities/FacilityManager.h"

#include <algorithm>

#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "game/facilities/hub/Building.h"

using namespace engine;

namespace VELMODEV {

Ref<Building> FacilityManager::Find(FacilityKeys key) const {
    const auto entry = _buildingDic.find(key);
    return entry == _buildingDic.end() ? nullptr : entry->second;
}

void FacilityManager::BuildingSort() {
    sortedUnlockKeys.clear();
    for (const auto& [key, building] : _buildingDic) {
        // A building counts as built only after its Init has set its data, so one sorted before
        // that is left out.
        if (building->isBuilt()) sortedUnlockKeys.push_back(key);
    }
    std::ranges::sort(sortedUnlockKeys);
}

Task FacilityManager::BuildingAllStop() {
    for (const auto& [key, building] : _buildingDic) building->StopAllRoutines();
    Log("Building All Stop");
    // Whoever awaits this goes on a frame after the stop.
    co_await NextFrame();
}

} // namespace VELMODEV
