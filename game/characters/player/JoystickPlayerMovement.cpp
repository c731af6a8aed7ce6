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
    if (UIJoystick::Instance().isDragging) {
        PlayMoving();
    } else {
        StopMoving();
    }
}

void JoystickPlayerMovement::PlayMoving() {
    constexpr float kFramesAhead = 3;
    const Quat view = LookRotation(Flat(Camera::Main()->GetNode().Forward()));
    const Vec3 direction = Normalized(view * UIJoystick::Instance().OneDir());
    if (direction == kZero) return;

    Node& body = GetNode();
    body.SetRotation(LookRotation(direction));
    _agent->SetDestination(body.Position() + DeltaTime() * (direction * _agent->speed * kFramesAhead));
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
