#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Node.h"
#include "engine/ui/Fwd.h"

namespace VELMODEV {

/// The HUD's repair button. It sits on a holder that stays active while the button comes and goes.
class MaintenanceSetting : public engine::Component {
public:
    static constexpr const char* IconName = "UI_System_Repair";

    engine::Ref<engine::ui::Button> btnObj;
    engine::Ref<engine::ui::Image> IconImage;
    engine::Ref<engine::ui::Label> maintenaceUItxt;

private:
    void OnCreate() override;
    void OnStart() override { BindButton(); }
    engine::Task BindButton();
};

} // namespace VELMODEV
