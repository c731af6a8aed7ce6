#include "game/characters/camera/RayCasterTransparencyController.h"

#include "engine/async/Wait.h"
#include "engine/physics/Queries.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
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

void RayCasterTransparencyController::OnStart() {
    cancellationTokenSource = {};
    ControllerUpdate(cancellationTokenSource.Token());
}

void RayCasterTransparencyController::OnDestroy() { cancellationTokenSource.Cancel(); }

Task RayCasterTransparencyController::ControllerUpdate(CancelToken token) {
    while (!token.IsCancelled() && !ExtensionMethods::isCancel()) {
        co_await Until([] { return Player::Instance().moving; }, token);
        UpdateRaycastAsync();
        co_await Delay(updateInterval, token);
    }
}

void RayCasterTransparencyController::UpdateRaycastAsync() {
    const Vec3 origin = Camera::Main()->GetNode().Position();
    const Vec3 direction = Normalized(Player::Instance().GetNode().Position() - origin);
    const std::optional<RayHit> hit = Raycast({origin, direction}, raycastLayer);
    if (!hit) return;

    const Ref<FacilityBehindSystem> system = SystemOf(*hit->collider);
    if (!system) {
        if (!lastHitRenderer) return;
        FadeRenderer(originAlpha);
        lastHitRenderer = nullptr;
        transparentList->clear();
        return;
    }

    system->OnClear();
    if (system->meshes->empty()) return;
    const Ref<MeshRenderer> first = system->meshes->front();
    if (first != lastHitRenderer) {
        FadeRenderer(originAlpha);
        transparentList = system->meshes;
    }
    lastHitRenderer = first;
    FadeRenderer(changeAlpha);
}

void RayCasterTransparencyController::FadeRenderer(float targetAlpha) const {
    for (const Ref<MeshRenderer>& renderer : *transparentList) {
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
