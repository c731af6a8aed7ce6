/*
 * Tweens one colour property of a mesh's material each time the player's collider crosses the
 * trigger: to white at enterAlpha on the way in, to exitColor on the way out. Other colliders are
 * ignored.
 */
#include "game/characters/camera/TargetAlphaController.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/characters/player/Player.h"

using namespace engine;

namespace VELMODEV {

void TargetAlphaController::OnCreate() {
    material = &_meshRenderer->material;
    if (!material->HasProperty(propertyName)) LogError("Wrong Shader");
    // Overwrites whatever enterColor held, so set enterAlpha instead, and before this runs: later
    // changes to it have no effect.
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
    // The material is the renderer's, and the tween dies with it.
    tween::Value(
        *_meshRenderer, [faded = material, property = propertyName] { return faded->GetColor(property); },
        [faded = material, property = propertyName](Color value) { faded->SetColor(property, value); }, color,
        duration);
}

} // namespace VELMODEV
