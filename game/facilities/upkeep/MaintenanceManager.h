#pragma once

#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/ui/Fwd.h"
#include "game/core/Enums.h"
#include "game/core/Fwd.h"
#include "game/core/Singleton.h"

namespace VELMODEV {

/// The rides that wait for repair, and the HUD button that counts them.
class MaintenanceManager : public Singleton<MaintenanceManager> {
public:
    static constexpr const char* ClearEffectKey = "CompleteEffect";

    void StartScene(engine::Ref<engine::Node> button, engine::Ref<engine::ui::Label> countLabel);
    void _maintenanceQueue_Add(FacilityKeys key);
    void _maintenanceQueue_Remove(FacilityKeys key);
    /// In the order of breaking, except that a ride takes the place of the one repaired last.
    std::vector<FacilityKeys> BrokenRides() const;

    /// Celebrates a finished repair.
    void ClearEffect(engine::Vec3 position);
    /// Takes the camera round the broken rides.
    engine::Task MaintenanceNeedAttractionCamMove();

private:
    void ShowCount();

    std::vector<std::optional<FacilityKeys>> _maintenanceOn;
    std::vector<std::size_t> vacated;
    engine::Ref<engine::Node> _maintenaceUI;
    engine::Ref<engine::ui::Label> _maintenaceUI_txt;
    bool isCamMoving = false;
};

} // namespace VELMODEV
