#pragma once

#include "engine/scene/Node.h"
#include "game/core/Enums.h"
#include "game/progression/Fwd.h"

namespace VELMODEV {

/// A part of the park that is a building site until its pad is paid.
class AreaSet : public engine::Component {
public:
    VELMODEV::Area Area = VELMODEV::Area::None;
    /// Where the camera goes and the stars start when the area opens. Without it the pad grants no stars.
    engine::Ref<engine::Node> centerPos;
    engine::Ref<engine::Node> areaObj;
    engine::Ref<engine::Node> areaOffObj;
    engine::Ref<AreaUnlockTrigger> areaTrigger;
    bool isLock = true;

    /// Shows the area as the saved game has it.
    void AreaCheck();
    /// Whether the area's pad has been paid.
    bool IsAreaTriggerActive() const;
    void AreaUnlock(bool unlock);

private:
    void OnCreate() override;
};

} // namespace VELMODEV
