#include "game/characters/camera/RayCasterTransparencyController.h"

#include <limits>
#include <optional>

#include "engine/async/Wait.h"
#include "engine/core/PerRun.h"
#include "engine/core/Roster.h"
#include "engine/physics/Queries.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/characters/player/FigureOnScreen.h"
#include "game/characters/player/Player.h"
#include "game/core/ExtensionMethods.h"
#include "game/facilities/hub/Building.h"
#include "game/facilities/hub/Facility.h"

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

/// The share of the player's figure that what the facility now draws lies over.
float HiddenBy(const FacilityBehindSystem& system, const FigureOnScreen& figure) {
    std::vector<PlacedMesh> drawn;
    for (const Ref<MeshRenderer>& renderer : *system.meshes) {
        if (renderer) drawn.emplace_back(renderer->mesh.get(), renderer->GetNode().WorldMatrix());
    }
    return figure.HiddenBy(drawn);
}

/// More than a thin line of it: a cable or a spoke over a sleeve does not hide anybody.
constexpr float kSome = 0.05f;

/// Of the facilities whose models, as drawn, lie over the player's figure, the one that hides most of it. The boxes the
/// ray meets stand in front of one another in a busy park, and a line of sight through the nearest may miss the one
/// that stands over the player, as a gate's tower does beyond a shop's awning.
Ref<FacilityBehindSystem> MostHiding(const FigureOnScreen& figure) {
    Ref<FacilityBehindSystem> most;
    float mostHidden = kSome;
    PerRun<Roster<FacilityBehindSystem>>().ForEach([&](FacilityBehindSystem& system) {
        if (!system.facility || !system.facility->_building || !system.facility->_building->_buildingData) return;
        system.OnClear();
        std::optional<Bounds> drawn;
        for (const Ref<MeshRenderer>& renderer : *system.meshes) {
            if (!renderer || !renderer->mesh) continue;
            const Bounds box = renderer->WorldBounds();
            if (drawn) {
                drawn->Enclose(box);
            } else {
                drawn = box;
            }
        }
        if (!drawn || !figure.MayHide(*drawn)) return;
        if (const float hidden = HiddenBy(system, figure); hidden >= mostHidden) {
            most = system;
            mostHidden = hidden;
        }
    });
    return most;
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
    // Past this many volumes on one line of sight, the rest is too far off to matter.
    constexpr int kMostMet = 6;
    const FigureOnScreen figure(*camera, feet);
    std::optional<RayHit> hit;
    Ref<FacilityBehindSystem> system;
    for (const float up : {0.0f, kMiddle, kHead}) {
        const Vec3 target = feet + kUp * (up * Player::kFigureHeight);
        float reach = target == feet ? std::numeric_limits<float>::max() : glm::distance(origin, target);
        const Vec3 direction = Normalized(target - origin);
        Vec3 from = origin;
        for (int met = 0; met < kMostMet && !system; ++met) {
            const std::optional<RayHit> next = Raycast({from, direction}, raycastLayer, reach);
            if (!next) break;
            if (!hit) hit = next;
            // The volume is a box round all that a level draws: beside a tower or under a wheel's empty middle it
            // lies over a player whom nothing of the model hides, and the line of sight goes on through it, to what
            // may stand beyond, nearer the player. One with no model to fade changes nothing, as ever.
            const Ref<FacilityBehindSystem> found = SystemOf(*next->collider);
            if (found) found->OnClear();
            if (found && (found->meshes->empty() || HiddenBy(*found, figure) >= kSome)) system = found;
            // A ray that starts within a volume does not meet it.
            constexpr float kPast = 1e-3f;
            from = next->point + direction * kPast;
            reach -= next->distance + kPast;
        }
        if (system) break;
    }
    if (!system) system = MostHiding(figure);
    if (!hit && !system) return;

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
