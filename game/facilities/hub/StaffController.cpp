/*
 * Shows the progress of a service on a gauge and gives it an icon to suit the facility. The canvas
 * is optional, and each method here that touches the gauge or icon first checks for it.
 */
#include "game/facilities/hub/StaffController.h"

#include "engine/ui/Image.h"
#include "game/core/Enums.h"
#include "game/core/pool/ResourcesPoolingManager.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/shops/GoodsShop.h"

using namespace engine;

namespace VELMODEV {

namespace {

const char* IconOf(FacilityKeys key) {
    if (key == FacilityKeys::PhotoZone) return "Icon_Camera";
    return key == FacilityKeys::TicketOffice ? "Icon_Ticket" : "Icon_Counter";
}

} // namespace

void StaffController::OnStart() {
    building = Sibling<Building>();
    if (staffCanvas) _iconImage->sprite = ResourcesPoolingManager::Instance().GetSprite(IconOf(building->_facilityKey));
}

void StaffController::UpdateGauge(float elapsed) {
    // A goods shop with nothing to sell leaves the gauge as it was.
    if (!staffCanvas || (building->_goodsShop && building->_goodsShop->IsGoodsShopEmpty())) return;
    staffCanvas->SetActive(true);
    // The fill is the share of the hub's spacing that has passed: 1 out of 4 fills a quarter.
    _gaugeImage->fillAmount = elapsed / building->queueTicketSpacing();
}

void StaffController::ResetGauge() {
    if (!staffCanvas) return;
    _gaugeImage->fillAmount = 0;
    staffCanvas->SetActive(false);
}

} // namespace VELMODEV
