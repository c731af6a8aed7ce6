#include "game/characters/player/JoystickPlayerMovement.h"

#include "engine/core/Clock.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Camera.h"
#include "game/characters/player/Player.h"
#include "game/characters/player/UIJoystick.h"

using namespace engine;

namespace VELMODEV {

void JoystickPlayerMovement::Movement_Init(Player& player) {
    _player = player;
    _agent = Sibling<NavAgent>();
    _agent->avoidance = Avoidance::Good;
    _agent->Warp(GetNode().Position());
}

void JoystickPlayerMovement::OnUpdate() {
    if (_player->playerAllStop) return;
    const UIJoystick& stick = UIJoystick::Instance();
    const float share = stick.SteeredShare();
    if (stick.isDragging) {
        Walk(stick.OneDir(), share);
    } else if (share > 0) {
        // A drag let go during the frame still walks the time it was held, and stops there.
        Walk(stick.LetGoDir(), share);
    } else {
        StopMoving();
    }
}

void JoystickPlayerMovement::PlayMoving() { Walk(UIJoystick::Instance().OneDir(), 1); }

void JoystickPlayerMovement::Walk(Vec3 stick, float share) {
    constexpr float kFramesAhead = 3;
    const Quat view = LookRotation(Flat(Camera::Main()->GetNode().Forward()));
    const Vec3 direction = Normalized(view * stick);
    if (direction == kZero) return;

    Node& body = GetNode();
    body.SetRotation(LookRotation(direction));
    // A whole frame's walk aims a few frames ahead, so that the agent never brakes. A share of one ends where the
    // agent's step for that share ends, so that it stops there.
    const float ahead = share < 1 ? share : kFramesAhead;
    _agent->SetDestination(body.Position() + DeltaTime() * (direction * _agent->speed * ahead));
    SetParticleDustActive(true);
}

void JoystickPlayerMovement::StopMoving() {
    _agent->ResetPath();
    SetParticleDustActive(false);
}

void JoystickPlayerMovement::SetParticleDustActive(bool on) {
    if (_player->particleDust->IsActiveSelf() != on) _player->particleDust->SetActive(on);
}

void JoystickPlayerMovement::PlayerRideAttraction(bool stop) {
    if (stop) StopMoving();
    _agent->SetEnabled(!stop);
}

} // namespace VELMODEV
