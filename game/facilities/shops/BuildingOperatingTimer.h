#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Fwd.h"

namespace VELMODEV {

/// The pieces of a bar, on its root.
struct BuildingOperatingUIObj : engine::Component {
    engine::Ref<engine::Node> HorizontalFrameObj;
    engine::Ref<engine::ui::Image> HorizontalFillImage;
};

/// A bar that runs down while a table is in use.
class BuildingOperatingTimer : public engine::Component {
public:
    engine::Ref<BuildingOperatingUIObj> operatingUI;
    engine::Ref<engine::ui::Image> fillImage;

    /// Shows or hides the bar, full.
    void SetOperatingTimer(bool active);

private:
    void OnCreate() override;
    void OnStart() override;
};

} // namespace VELMODEV
