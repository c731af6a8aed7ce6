/*
 * Keeps the list of rides that wait for repair and shows its length on a HUD button, which is
 * hidden while the list is empty. Breakdowns and repairs add and remove keys, then refresh the
 * button through ShowCount. The same list gives the camera its route.
 */
#include "game/facilities/upkeep/MaintenanceManager.h"

#include <algorithm>

#include "engine/ui/Label.h"
#include "game/characters/camera/MainCamera.h"
#include "game/core/sound/SFX.h"
#include "game/core/sound/SoundManager.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/PooledItems.h"
#include "game/facilities/hub/Building.h"
#include "game/progression/tutorial/ProductionManager.h"

using namespace engine;

namespace VELMODEV {

void MaintenanceManager::StartScene(Ref<Node> button, Ref<ui::Label> countLabel) {
    _maintenaceUI = std::move(button);
    _maintenaceUI_txt = std::move(countLabel);
    ShowCount();
}

void MaintenanceManager::_maintenanceQueue_Add(FacilityKeys key) {
    if (std::ranges::find(_maintenanceOn, key) != _maintenanceOn.end()) return;
    if (vacated.empty()) {
        _maintenanceOn.emplace_back(key);
    } else {
        // With A, B and C broken, repairing A and then B vacates slots 0 and 1; D then goes into
        // slot 1, so the order becomes D, C.
        _maintenanceOn[vacated.back()] = key;
        vacated.pop_back();
    }
    ShowCount();
}

void MaintenanceManager::_maintenanceQueue_Remove(FacilityKeys key) {
    if (const auto place = std::ranges::find(_maintenanceOn, key); place != _maintenanceOn.end()) {
        // The slot is emptied, not erased, because erasing would shift the later ones and make the
        // indices in vacated wrong.
        place->reset();
        vacated.push_back(place - _maintenanceOn.begin());
    }
    ShowCount();
}

std::vector<FacilityKeys> MaintenanceManager::BrokenRides() const {
    std::vector<FacilityKeys> keys;
    for (const std::optional<FacilityKeys>& key : _maintenanceOn) {
        if (key) keys.push_back(*key);
    }
    return keys;
}

void MaintenanceManager::ShowCount() {
    // Keys can be added before StartScene has handed over the button; StartScene then shows the
    // count itself.
    if (!_maintenaceUI) return;
    const std::size_t count = BrokenRides().size();
    _maintenaceUI_txt->SetText(std::to_string(count));
    _maintenaceUI->SetActive(count > 0);
}

void MaintenanceManager::ClearEffect(Vec3 position) {
    ShowEffect(ClearEffectKey, position);
    SoundManager::PlaySFXOneShot(SFX::CleaningCompleteSE, position);
}

Task MaintenanceManager::MaintenanceNeedAttractionCamMove() {
    std::vector<Ref<Node>> route;
    for (const FacilityKeys key : BrokenRides()) route.emplace_back(FacilityManager::Instance().Find(key)->GetNode());
    if (isCamMoving || route.empty()) co_return;

    isCamMoving = true;
    // Clears the flag however the coroutine ends, so a tour cut short does not block the next one.
    const ScopeExit done{[this] { isCamMoving = false; }};
    co_await ProductionManager::Instance().mainCamera->CameraWork(1, 0.5f, false, false, route);
}

} // namespace VELMODEV
