/*
 * Completes the purchase of an area. Deliver opens the scenery, records the key that IsBought
 * later reads, tells the waiting pads, and then shows the result with the camera and the stars.
 */
#include "game/progression/areas/AreaUnlockTrigger.h"

#include "game/characters/camera/MainCamera.h"
#include "game/core/save/DataManager.h"
#include "game/core/sound/SoundManager.h"
#include "game/progression/areas/AreaSet.h"
#include "game/progression/pads/TriggerManager.h"
#include "game/progression/rewards/RVCreatePoint.h"
#include "game/progression/stars/Status.h"
#include "game/progression/tutorial/ProductionManager.h"

namespace VELMODEV {

bool AreaUnlockTrigger::IsBought() const { return TriggerManager::Instance()._triggerSaveData.IsAreaOpen(_triggerKey); }

void AreaUnlockTrigger::Deliver() {
    constexpr float kStaySeconds = 1;
    constexpr float kMoveSeconds = 0.25f;
    TriggerManager& pads = TriggerManager::Instance();
    ProductionManager& director = ProductionManager::Instance();

    if (isCamMove) RemoveArrow();
    SoundManager::PlaySFXOneShot(SFX::SE_Local_Unlock);
    LogFunnelStep();
    if (_areaSet) _areaSet->AreaUnlock(true);
    pads._triggerSaveData.OpenArea(_triggerKey);
    pads.rvCreatPoint->UpdateRVPoints(TriggerType);
    NotifySuccessors();

    if (_areaSet && _areaSet->centerPos) {
        // Nothing here waits for the camera, so the stars are started in the same call. This goes
        // straight to the camera, not through AreaManager::CamMove, so a visit running there does
        // not cause it to be dropped.
        director.mainCamera->CameraWork(kStaySeconds, kMoveSeconds, false, false, {_areaSet->centerPos});
        director._status->StarPointProduction(_areaSet->centerPos, _getexp);
    }
    DataManager::SaveUser_Data(true);
}

} // namespace VELMODEV
