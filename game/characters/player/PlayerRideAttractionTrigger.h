#pragma once

#include "engine/async/Task.h"
#include "engine/tween/Tween.h"
#include "game/characters/Fwd.h"
#include "game/facilities/Fwd.h"
#include "game/ui/hud/UIMessege.h"

namespace VELMODEV {

/// The pad beside a ride on which the player boards it. It appears when the ride has its staff or, for a ride that
/// takes none, when the ride is built.
class PlayerRideAttractionTrigger : public engine::Component {
public:
    engine::Ref<Building> building;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Task ShowOnceBuilt();
    engine::Routine BoardWhenFree();
    bool CanBoard() const;
    /// What the player who waits on the pad waits for, or null.
    const char* Refused() const;

    engine::Ref<Attraction_Type3> attractionType3;
    engine::tween::Tween sequence;
    engine::Routine boarding;
    Refusal refusal = Refusal::Lasting();
};

} // namespace VELMODEV
