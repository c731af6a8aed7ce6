/*
 * Connects the HUD's repair button to MaintenanceManager: the button and its label are handed over
 * on creation, the icon is looked up by name, and a frame after start presses begin to launch the
 * camera tour.
 */
#include "game/facilities/upkeep/MaintenanceSetting.h"

#include "engine/async/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/pool/ResourcesPoolingManager.h"
#include "game/facilities/upkeep/MaintenanceManager.h"

using namespace engine;

namespace VELMODEV {

void MaintenanceSetting::OnCreate() {
    MaintenanceManager::Instance().StartScene(btnObj->GetNode(), maintenaceUItxt);
    IconImage->sprite = ResourcesPoolingManager::Instance().GetSprite(IconName);
}

Task MaintenanceSetting::BindButton() {
    co_await NextFrame();
    btnObj->onClick.Subscribe(*this, [] { MaintenanceManager::Instance().MaintenanceNeedAttractionCamMove(); });
}

} // namespace VELMODEV
