#include "game/characters/camera/RayCasterTransparencyController.h"

#include <limits>
#include <optional>

#include "engine/async/Wait.h"
#include "engine/physics/Queries.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/characters/player/FigureOnScreen.h"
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

/// Whether what the facility now draws lies over more than a sliver of the player's figure.
bool Hides(FacilityBehindSystem& system) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return false;
    std::vector<PlacedMesh> drawn;
    for (const Ref<MeshRenderer>& renderer : *system.meshes) {
        if (renderer) drawn.emplace_back(renderer->mesh.get(), renderer->GetNode().WorldMatrix());
    }
    // More than a thin line of it: a cable or a spoke over a sleeve does not hide anybody.
    constexpr float kSome = 0.05f;
    return FigureOnScreen(*camera, Player::Instance().GetNode().Position()).HiddenBy(drawn) >= kSome;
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
        UpdateRaycastAsync(token);
        co_await Delay(updateInterval, token);
    }
}

void RayCasterTransparencyController::UpdateRaycastAsync(CancelToken token) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || token.IsCancelled()) return;
    const Vec3 origin = camera->GetNode().Position();
    const Vec3 feet = Player::Instance().GetNode().Position();
    // The feet first, then the middle of the figure and the head, which a roof or a sign above may hide while the
    // feet show. Those rays stop at the player, so that nothing behind them fades.
    constexpr float kMiddle = 0.5f;
    constexpr float kHead = 0.85f;
    std::optional<RayHit> hit;
    Ref<FacilityBehindSystem> system;
    for (const float up : {0.0f, kMiddle, kHead}) {
        const Vec3 target = feet + kUp * (up * Player::kFigureHeight);
        const float reach = target == feet ? std::numeric_limits<float>::max() : glm::distance(origin, target);
        const std::optional<RayHit> met = Raycast({origin, Normalized(target - origin)}, raycastLayer, reach);
        if (!met) continue;
        if (!hit) hit = met;
        // The volume is a box round all that a level draws: beside a tower or under a wheel's empty middle it lies
        // over a player whom nothing of the model hides. One with no model to fade changes nothing, as ever.
        const Ref<FacilityBehindSystem> found = SystemOf(*met->collider);
        if (found) found->OnClear();
        if (found && (found->meshes->empty() || Hides(*found))) {
            system = found;
            break;
        }
    }
    if (!hit) return;

    if (!system) {
        if (!lastHitRenderer) return;
        FadeRenderer(originAlpha, token);
        lastHitRenderer = nullptr;
        transparentList->clear();
        return;
    }

    system->OnClear();
    if (system->meshes->empty()) return;
    const Ref<MeshRenderer> first = system->meshes->front();
    if (first != lastHitRenderer) {
        FadeRenderer(originAlpha, token);
        transparentList = system->meshes;
    }
    lastHitRenderer = first;
    FadeRenderer(changeAlpha, token);
}

void RayCasterTransparencyController::FadeRenderer(float targetAlpha, CancelToken token) const {
    if (token.IsCancelled()) return;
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
