/*
 * Looks up the camera's viewpoint for a level and variant, hands it back through the reference
 * argument and retargets the camera at it.
 */
#include "game/facilities/hub/DynamicViewpoint.h"

#include "engine/core/Log.h"
#include "game/characters/camera/CameraMovement.h"
#include "game/characters/camera/MainCamera.h"
#include "game/core/save/StageData.h"
#include "game/facilities/hub/Facility.h"
#include "game/facilities/rides/Rider.h"
#include "game/progression/tutorial/ProductionManager.h"

using namespace engine;

namespace VELMODEV {

void DynamicViewpoint::DynamicViewPointChange(int level, int index, Ref<Node>& viewpoint) const {
    // A locked facility has level -1 and ends here, with `viewpoint` and the camera left as they
    // were.
    if (level < 0 || level > BuildingData::kTopLevel) return Log("값이 없음");
    viewpoint = OneOf(level, Lv0_ViewPoint, Lv1_ViewPoint, Lv2_ViewPoint).at(index);
    ProductionManager::Instance().mainCamera->_cameraMovement->ChangeTargetTransform(viewpoint);
}

} // namespace VELMODEV
