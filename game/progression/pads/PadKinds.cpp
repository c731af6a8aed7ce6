/*
 * Carries out what a paid pad sells for facilities and workers. Each Deliver removes the arrow and
 * logs the step, and the pad's event then moves the unlock graph on; an upgrade raises that event
 * only when its callback comes.
 */
#include "game/progression/pads/PadKinds.h"

#include "engine/core/EnumNames.h"
#include "game/characters/workers/WorkerSet.h"
#include "game/core/save/DataManager.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/BuildingSetController.h"
#include "game/facilities/hub/Facility.h"
#include "game/progression/pads/PadKeys.h"
#include "game/progression/stars/Status.h"
#include "game/progression/tutorial/ProductionManager.h"

namespace VELMODEV::Component::Trigger {

using namespace engine;

void UnlockMoneyTrigger::Deliver() {
    _facility->_buildingSetController->UnLock(_getexp);
    RemoveArrow();
    LogFunnelStep();
    NotifySuccessors();
}

void UpgradeMoneyTrigger::Deliver() {
    RemoveArrow();
    LogFunnelStep();
    // The callback can come long after the payment, so it holds a Ref and checks that the pad is
    // still there.
    _facility->_buildingSetController->Upgrade(_getexp, [pad = Ref<UpgradeMoneyTrigger>(this)] {
        if (pad) pad->EventOn();
    });
}

Building& StaffTrigger::_building() const { return _facility->_building; }

void StaffTrigger::Deliver() {
    RemoveArrow();
    LogFunnelStep();
    NotifySuccessors();
    // The facility must have a record by now, since at does not create one. The flag is set even
    // without a staff controller, so the pad counts as bought either way.
    DataManager::stageData().buildingDatas.at(_facility->_FacilityKey).HireStaff = true;
    if (const auto staff = _building()._staffController) {
        _facility->_buildingSetController->HireStaff(staff, _getexp, true);
    }
}

void WorkerTrigger::Deliver() {
    RemoveArrow();
    Worker_StateChack();
    LogFunnelStep();
    NotifySuccessors();
    // A worker's star points come without a flight, so nothing else moves the gauge.
    ProductionManager::Instance()._status->CatchUp();
}

void WorkerTrigger::Worker_StateChack() {
    if (!IsWorkerPad(TriggerType)) return;
    if (Level() == 0) {
        _workerSet->HireWorker(_getexp, false);
    } else {
        _workerSet->Upgrade(Level(), _getexp);
    }
}

bool WorkerTrigger::IsBought() const {
    const WorkerData& record = _workerSet->workerData();
    // The hire pad has level 0, so HireWorker decides for it; a pad of level 2 is not bought while
    // the speed level is 1.
    return record.HireWorker && record.SpeedLevel >= Level();
}

// Relies on the worker kinds being consecutive: the one right after Worker_Unlock gives 1, the
// next gives 2.
int WorkerTrigger::Level() const { return IntOf(TriggerType) - IntOf(VELMODEV::TriggerType::Worker_Unlock); }

} // namespace VELMODEV::Component::Trigger
