#pragma once

#include "engine/scene/Node.h"
#include "game/characters/Fwd.h"

namespace engine {
class NavAgent;
}

namespace VELMODEV {

/// Keeps the player's destination a short step ahead, in the joystick's direction as the camera sees it.
///
/// A walk sets off slowly and gathers pace at a rate of its own, whatever its top speed, so that a short drag walks
/// a short way, as short on a vehicle as on foot, and a longer one is soon at full speed. Over a pad that is taking,
/// or about to take, the player's money it goes no faster than an easy walk, so that the thumb comes off in time
/// however fast the walk was.
class JoystickPlayerMovement : public engine::Component {
public:
    static constexpr float kSetOffSpeed = 0.8f;
    /// Metres a second, each second.
    static constexpr float kGatheringPace = 6;
    static constexpr float kOverAPadSpeed = 2.5f;

    engine::Ref<engine::NavAgent> _agent;

    /// How far a walk from a standstill goes in that many seconds at that top speed, over no pad.
    static float Reach(float seconds, float topSpeed);
    /// A pad that would take the player's money once they stop tells the walk so while they are on it.
    void OverAPadThatPays();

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

    bool IsOverAPadThatPays() const;

    engine::Ref<Player> _player;
    /// Of the walk under way, from its start; none between walks.
    float walkedSeconds = 0;
    /// The last moment of game time at which a pad that pays told the walk it was over it.
    double overAPadAt = -1;
};

} // namespace VELMODEV
