#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Fwd.h"
#include "game/facilities/Fwd.h"

namespace VELMODEV {

/// Where a facility's staff member stands, and the gauge that fills while a visitor is served.
class StaffController : public engine::Component {
public:
    /// Offsets from the hub along the world's axes.
    engine::Vec3 _staffPos = engine::kZero;
    engine::Vec3 _staffLookAtPos = engine::kZero;
    /// Optional: without it there is no gauge.
    engine::Ref<engine::Node> staffCanvas;
    /// Optional: the booth of a hired staff member.
    engine::Ref<engine::Node> miniOffice;
    engine::Ref<engine::ui::Image> _gaugeImage, _iconImage;

    void UpdateGauge(float elapsed);
    void ResetGauge();

private:
    void OnStart() override;

    engine::Ref<Building> building;
};

} // namespace VELMODEV
