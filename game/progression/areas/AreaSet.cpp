/*
 * Registers an area with AreaManager and switches between its open and closed scenery.
 */
#include "game/progression/areas/AreaSet.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "game/progression/areas/AreaManager.h"
#include "game/progression/pads/PadKeys.h"
#include "game/progression/pads/TriggerManager.h"

namespace VELMODEV {

using namespace engine;

void AreaSet::OnCreate() {
    // The first area under a name keeps the entry. A duplicate is only logged, and the start-up
    // pass misses it.
    if (!AreaManager::Instance()._areaSetsDict.try_emplace(Area, this).second) {
        LogError("The stage has two areas named {}", NameOf(Area));
    }
}

void AreaSet::AreaCheck() { AreaUnlock(AreaManager::Instance().IsOpen(PadOf(Area)) && IsAreaTriggerActive()); }

bool AreaSet::IsAreaTriggerActive() const {
    return TriggerManager::Instance()._triggerSaveData.IsAreaOpen(NameOf(Area));
}

void AreaSet::AreaUnlock(bool unlock) {
    // Adds one to lastArea on each call with true, so call it once per opening.
    if (unlock) AreaManager::Instance().SetLastArea();
    isLock = !unlock;
    areaObj->SetActive(unlock);
    areaOffObj->SetActive(!unlock);
}

} // namespace VELMODEV
