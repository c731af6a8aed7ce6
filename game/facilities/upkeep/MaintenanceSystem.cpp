/*
 * Counts the rounds a facility has run and, when the cycle for its level is reached, takes it
 * through a breakdown. Cleaning does the counting, waits for the player to get off, marks the
 * building as broken and hands over to StayBroken, which shows the repair pad and waits. A
 * finished repair calls MaintenanceClear, which lowers the building's isNeedClear flag, and that
 * ends the wait.
 */
#include "game/facilities/upkeep/MaintenanceSystem.h"

#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "game/core/save/StageData.h"
#include "game/core/tables/GameInfo.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/BuildingAnimController.h"
#include "game/facilities/hub/Facility.h"
#include "game/facilities/rides/Attraction_Type2_animcontroll.h"
#include "game/facilities/rides/Attraction_Type3.h"
#include "game/facilities/upkeep/MaintenanceManager.h"
#include "game/facilities/upkeep/MaintenanceTrigger.h"
#include "game/progression/tutorial/ProductionManager.h"

using namespace engine;

namespace VELMODEV {

void MaintenanceSystem::OnCreate() {
    building = Sibling<Facility>()->_building;
    // Includes inactive nodes, so the pad is found even if it starts out hidden.
    _CleanTrigger = GetNode().GetInChildren<MaintenanceTrigger>(Include::Inactive);
    if (_CleanTrigger) Off_CleanObj();
}

void MaintenanceSystem::Off_CleanObj() { _CleanTrigger->GetNode().SetActive(false); }

void MaintenanceSystem::MaintenanceClear() {
    building->isNeedClear = false;
    _CleanTrigger->ResetGauge();
    _rodeCount = 0;
}

bool MaintenanceSystem::IsDue(FacilityKeys key) const {
    const int level = building->_buildingData ? building->_buildingData->Level : -1;
    if (level < 0 || level > BuildingData::kTopLevel) {
        LogError("::::Facility is not founded {0} {1}", NameOf(TriggerType::None), level);
        return false;
    }
    // A ride of the park being left can finish its last round after the next park's tables were chosen.
    const auto& facilities = GameInfo::SelectedStageSetting().FacilityInfo;
    const auto info = facilities.find(key);
    // With a cycle of 5 at this level, rounds 1 to 4 are not due and the fifth is. Calls that
    // arrive while an earlier one still waits keep raising the count, so it can pass the limit.
    return info != facilities.end() && _rodeCount >= info->second.maintenaceCycle.at(level);
}

Task MaintenanceSystem::Cleaning(FacilityKeys key, Ref<Building> hub) {
    ++_rodeCount;
    if (!IsDue(key)) co_return;

    const CancelToken token = cancel.Token();
    if (!hub->isNeedClear) {
        co_await Until([hub] { return !hub->isPlayerRiding; }, token);
        if (const Ref<Attraction_Type3> ride = hub->_attraction_type3) {
            co_await Until([ride] { return ride->attractionStatus != AttractionStatus::Playing; }, token);
        }
        // An upgrade under way replaces the breakdown: once it ends the count restarts and the
        // building is not marked.
        if (hub->isUpgrade) {
            co_await Until([hub] { return !hub->isUpgrade; }, token);
            _rodeCount = 0;
            co_return;
        }

        _rodeCount = 0;
        // Marked before the wait below, so that a clear arriving during that wait can be noticed
        // and call the breakdown off.
        hub->isNeedClear = true;
        if (!hub->_attraction_type1 && !hub->_attraction_type2) {
            co_await Until([hub] { return !hub->isPlay || !hub->isNeedClear; }, token);
            // An upgrade got there first.
            if (!hub->isNeedClear) co_return;
        }
    }
    co_await StayBroken(key);
}

Task MaintenanceSystem::StayBroken(FacilityKeys key) {
    const Ref<Attraction_Type2_animcontroll> lift = building->_attraction_type2_Lift_anim;
    MaintenanceManager& repairs = MaintenanceManager::Instance();
    Node& pad = _CleanTrigger->GetNode();

    building->_buildingAnimController->SetAnim(BuildingAnimState::Broken);
    if (lift) lift->Attraction_Type2_LiftDirty();
    repairs._maintenanceQueue_Add(key);
    // Follows the flag instead of always showing the pad: if the flag has already been lowered,
    // there is nothing to repair.
    pad.SetActive(building->isNeedClear);
    co_await Until([this] { return !building->isNeedClear; }, cancel.Token());

    _rodeCount = 0;
    building->_buildingAnimController->SetAnim(BuildingAnimState::Idle);
    co_await NextFrame(cancel.Token());

    if (lift) lift->Attraction_Type2_LoopStart();
    repairs._maintenanceQueue_Remove(key);
    repairs.ClearEffect(pad.Child(0).Position());
    // Reads the flag again, because a frame has passed since the repair and the ride may have been
    // marked broken anew.
    pad.SetActive(building->isNeedClear);
    ProductionManager::Instance().TutorialDataCheck(TutorialOrder::Maintenance_Attraction01);
}

} // namespace VELMODEV
