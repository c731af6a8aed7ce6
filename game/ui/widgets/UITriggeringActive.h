#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Node.h"
#include "engine/ui/Fwd.h"
#include "game/ui/Fwd.h"

namespace VELMODEV::Component::UI {

/// Greys a HUD button out.
class UITriggeringActive : public engine::Component {
public:
    engine::Ref<engine::ui::Button> button;
    engine::Color deactiveColor{0.7f, 0.7f, 0.7f, 0.7f};

    /// Leaves a hidden button as it is.
    void ActivateDeActive(bool on);

private:
    void OnCreate() override;

    std::vector<engine::Ref<engine::ui::Image>> images;
};

} // namespace VELMODEV::Component::UI
