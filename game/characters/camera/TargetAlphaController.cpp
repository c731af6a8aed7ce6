#include "game/characters/camera/TargetAlphaController.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/characters/player/Player.h"

using namespace engine;

namespace VELMODEV {

void TargetAlphaController::OnCreate() {
    if (!_meshRenderer->material.HasProperty(propertyName)) LogError("Wrong Shader");
    enterColor = kWhite.WithAlpha(enterAlpha);
}

bool TargetAlphaController::IsPlayer(const Collider& other) { return Player::Owns(other); }

void TargetAlphaController::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) AlphaDown();
}

void TargetAlphaController::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) AlphaUp();
}

void TargetAlphaController::ColorChanger(Color color) {
    tween::Value(
        *this, [this] { return _meshRenderer->material.GetColor(propertyName); },
        [this](Color value) { _meshRenderer->material.SetColor(propertyName, value); }, color, duration);
}

} // namespace VELMODEV
