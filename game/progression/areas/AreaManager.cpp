/*
 * Restores the stage's areas at start and tells whether its star points reach an area's threshold.
 * Areas put themselves in the map from OnCreate, so the pass in OnStart relies on that having
 * happened first.
 */
#include "game/progression/areas/AreaManager.h"

#include "engine/core/ScopeExit.h"
#include "game/characters/camera/MainCamera.h"
#include "game/core/save/DataManager.h"
#include "game/core/tables/GameInfo.h"
#include "game/progression/areas/AreaSet.h"
#include "game/progression/pads/PadKeys.h"
#include "game/progression/tutorial/ProductionManager.h"

namespace VELMODEV {

using namespace engine;

void AreaManager::OnStart() {
    for (const auto& [area, set] : _areaSetsDict) set->AreaCheck();
}

bool AreaManager::IsOpen(TriggerType triggerType) const {
    return DataManager::user().StagePoint() >= GameInfo::SelectedStageSetting().AreaInfo.at(AreaOf(triggerType));
}

Task AreaManager::CamMove(std::vector<Ref<Node>> transforms) {
    constexpr float kStaySeconds = 1;
    constexpr float kMoveSeconds = 0.5f;

    // The guard is made only after this early return, so a dropped call leaves the running visit's
    // flag alone.
    if (std::exchange(isCamMoving, true)) co_return;
    const ScopeExit done{[this] { isCamMoving = false; }};
    co_await ProductionManager::Instance().mainCamera->CameraWork(kStaySeconds, kMoveSeconds, false, false, transforms);
}

} // namespace VELMODEV
