#pragma once

#include "engine/ui/Fwd.h"
#include "game/facilities/Fwd.h"
#include "game/facilities/PadShadow.h"

namespace VELMODEV {

/// The repair pad of a broken ride, two levels below the facility's root.
class MaintenanceTrigger : public engine::Component, public PadShadow {
public:
    static constexpr float baseTime = 1.5f;
    static constexpr float perPersonIncrement = 0.5f;

    /// Its fill is the progress of the repair.
    engine::Ref<engine::ui::Image> _gaugeImage;

    engine::Ref<MaintenanceSystem> maintenanceSystem;
    engine::Ref<Facility> _facility;
    /// Seconds that the player needs alone.
    float repairTime = baseTime;

    void ResetGauge();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void TickVibration();

    /// Those on the pad who can repair.
    std::vector<engine::Ref<engine::Node>> triggeredList;
    float vibrationTimer = 0;
};

} // namespace VELMODEV
