#pragma once

#include "engine/scene/Node.h"
#include "game/characters/Fwd.h"

namespace engine {
class NavAgent;
}

namespace VELMODEV {

/// Keeps the player's destination a short step ahead, in the joystick's direction as the camera sees it.
class JoystickPlayerMovement : public engine::Component {
public:
    engine::Ref<engine::NavAgent> _agent;

    void Movement_Init(Player& player);
    void PlayMoving();
    void StopMoving();
    void SetParticleDustActive(bool on);
    /// Takes the player off the navigation mesh for a ride, or puts them back.
    void PlayerRideAttraction(bool stop);

private:
    void OnUpdate() override;
    /// Walks the way the knob points, or pointed, for that share of the frame.
    void Walk(engine::Vec3 stick, float share);

    engine::Ref<Player> _player;
};

} // namespace VELMODEV
