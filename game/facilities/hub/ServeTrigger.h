#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Fwd.h"
#include "game/facilities/Fwd.h"
#include "game/ui/hud/UIMessege.h"

namespace VELMODEV {

/// The pad from which the player serves a facility that has no staff.
class ServeTrigger : public engine::Component {
public:
    engine::Ref<Building> _building;
    engine::Sprite triggerOnSpr, triggerOffSpr;
    engine::Ref<engine::ui::Image> triggerImg;

    /// The player stands on the pad.
    bool isTrigger = false;

    /// Shows the pad while the facility is built and unstaffed.
    void TriggerSet();
    /// A limited pad is red and does not count as occupied.
    void Limit(bool limited);
    bool isTriggerCheck() const { return isTrigger && !limit; }

private:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Ref<engine::Collider> _col;
    bool limit = false;
    Refusal refusal = Refusal::Lasting();
};

} // namespace VELMODEV
