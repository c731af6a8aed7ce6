#include "game/characters/camera/RayCasterTransparencyController.h"

#include "engine/async/Wait.h"
#include "engine/physics/Queries.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/characters/camera/FacilityBehindSystem.h"
#include "game/characters/player/Player.h"
#include "game/core/ExtensionMethods.h"

using namespace engine;

namespace VELMODEV {

namespace {

Ref<FacilityBehindSystem> SystemOf(const Collider& collider) {
    if (const Ref<FacilityBehindSystem> system = collider.Sibling<FacilityBehindSystem>()) return system;
    if (const Ref<FacilityBehindSubSystem> part = collider.Sibling<FacilityBehindSubSystem>()) {
        return part->facilityBehindSystem;
    }
    return nullptr;
}

} // namespace

void RayCasterTransparencyController::OnStart() { ControllerUpdate(); }

Task RayCasterTransparencyController::ControllerUpdate() {
    while (!ExtensionMethods::isCancel()) {
        co_await Until([] { return Player::Instance().moving || Player::Instance().playerAllStop; });
        UpdateRaycastAsync();
        co_await Delay(updateInterval);
    }
}

void RayCasterTransparencyController::UpdateRaycastAsync() {
    const Vec3 eye = Camera::Main()->GetNode().Position();
    const std::optional<RayHit> hit =
        Raycast({eye, Normalized(Player::Instance().GetNode().Position() - eye)}, raycastLayer);
    if (!hit) return;

    const Ref<FacilityBehindSystem> system = SystemOf(*hit->collider);
    // The ride that the player is on is what there is to see.
    if (!system || Player::Instance().playerAllStop) {
        FadeRenderer(originAlpha);
        lastHitRenderer = nullptr;
        transparentList.clear();
        return;
    }

    system->OnClear();
    if (system->meshes.empty()) return;
    if (system->meshes.front() != lastHitRenderer) FadeRenderer(originAlpha);
    lastHitRenderer = system->meshes.front();
    transparentList = system->meshes;
    FadeRenderer(changeAlpha);
}

void RayCasterTransparencyController::FadeRenderer(float targetAlpha) const {
    for (const Ref<MeshRenderer>& renderer : transparentList) {
        if (!renderer || renderer->material.renderQueue != kTransparentQueue ||
            !renderer->material.HasProperty("_RenderingMode")) {
            continue;
        }
        tween::Value(
            *renderer, [renderer] { return renderer->material.color.a; },
            [renderer](float alpha) { renderer->material.color.a = alpha; }, targetAlpha, transparencyDuration);
    }
}

} // namespace VELMODEV
