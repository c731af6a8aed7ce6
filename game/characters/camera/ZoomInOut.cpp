/*
 * Turns a zoom request into a call on the main camera's movement, with this component's times and
 * the player's node, and notes at start whether the pad beside it belongs to the ticket office.
 */
#include "game/characters/camera/ZoomInOut.h"

#include "game/characters/camera/MainCamera.h"
#include "game/characters/player/Player.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/ServeTrigger.h"
#include "game/progression/tutorial/ProductionManager.h"

using namespace engine;

namespace VELMODEV {

void ZoomInOut::OnStart() {
    const Ref<ServeTrigger> pad = Sibling<ServeTrigger>();
    isTicketOffice = pad && pad->_building->_facilityKey == FacilityKeys::TicketOffice;
}

void ZoomInOut::StartZoom(bool isZoomIn, bool isButton) const {
    CameraMovement& camera = *ProductionManager::Instance().mainCamera->_cameraMovement;
    camera.StopZoom();
    camera.Zoom(waittime, movetime, isZoomIn, isButton, {Player::Instance().GetNode()});
}

} // namespace VELMODEV
