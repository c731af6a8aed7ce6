#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Fwd.h"
#include "game/core/Enums.h"
#include "game/progression/Fwd.h"

namespace VELMODEV::Qorn {

/// A sign that stands where an area's pad will appear, and names the star level that it takes.
class LockTrigger : public engine::Component {
public:
    FacilityKeys _facilityKey = FacilityKeys::TicketOffice;
    TriggerType _triggerType = TriggerType::None;
    int _unlocklevel = 0;
    engine::Ref<engine::ui::Label> textHead;
    bool active = true;

    /// At scene start: goes away if it is no longer needed, else follows its pad's prerequisites.
    void LockTriggerStart();
    /// A prerequisite of the sign's pad has been paid.
    void LockOff(const std::string& key);
    /// Gives way to the area's pad if the star level is reached.
    void LockOff();

private:
    void OnCreate() override;
    void TakeDown();

    int _checksnum = 0;
    int _nextkeysnum = 0;
};

} // namespace VELMODEV::Qorn
