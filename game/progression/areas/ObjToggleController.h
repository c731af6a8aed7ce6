#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "game/core/Enums.h"
#include "game/progression/Fwd.h"

namespace VELMODEV::Qorn {

/// Shows or hides its node when a given pad is paid. The node must start active.
class ObjToggleController : public engine::Component {
public:
    FacilityKeys FacilityKey = FacilityKeys::TicketOffice;
    TriggerType type = TriggerType::_Unlock;
    /// Whether the node is shown once the pad is paid.
    bool OffOn = false;

    void ObjToggleControll(const std::string& key = {});

private:
    void OnStart() override;
};

} // namespace VELMODEV::Qorn
