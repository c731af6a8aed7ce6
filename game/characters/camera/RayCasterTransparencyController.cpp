#include "game/characters/camera/RayCasterTransparencyController.h"

#include <algorithm>
#include <optional>

#include "engine/async/Wait.h"
#include "engine/physics/Queries.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/characters/CharacterModel.h"
#include "game/characters/camera/CameraMovement.h"
#include "game/characters/camera/FacilityBehindSystem.h"
#include "game/characters/camera/TargetAlphaController.h"
#include "game/characters/player/Player.h"
#include "game/core/ExtensionMethods.h"

using namespace engine;

namespace VELMODEV {

namespace {

/// What fades while the box that a line of sight has met hides the player: the model of a facility, or a roof.
std::vector<Ref<MeshRenderer>> FadingBehind(const Collider& collider) {
    Ref<FacilityBehindSystem> system = collider.Sibling<FacilityBehindSystem>();
    if (const Ref<FacilityBehindSubSystem> part = collider.Sibling<FacilityBehindSubSystem>())
        system = part->facilityBehindSystem;
    if (system) {
        system->OnClear();
        return system->meshes;
    }
    if (const Ref<TargetAlphaController> roof = collider.Sibling<TargetAlphaController>()) return {roof->_meshRenderer};
    return {};
}

bool Holds(const std::vector<Ref<MeshRenderer>>& list, const Ref<MeshRenderer>& renderer) {
    return std::ranges::find(list, renderer) != list.end();
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

/// The renderers of the figures of others that stand close in front of the player, their bodies over the player's on
/// the screen. In a queue or a crowd the player walks in among them, so close that what shows the player through what
/// stands well in front of them does not: the figure in front would hide them but for the hat.
std::vector<Ref<MeshRenderer>> FiguresInFront(const Node& player, const Camera& camera, Vec3 forward) {
    // A figure further off in front lies over their feet at most.
    constexpr float kNear = 1.2f;
    // A little further back, the player is drawn over it.
    constexpr float kBehind = 0.05f;
    const Vec3 towards = Normalized(Flat(forward));
    std::vector<Ref<MeshRenderer>> found;
    const std::optional<Rect> seen = DrawnOnScreen(player, camera);
    if (!seen) return found;
    CharacterModel::ForEachShown([&](const CharacterModel& body) {
        const Node& figure = body.GetNode();
        if (figure.IsUnder(player) || !camera.cullingMask.Contains(figure.layer)) return;
        const Vec3 offset = Flat(figure.Position() - player.Position());
        if (glm::length(offset) > kNear || glm::dot(offset, towards) > kBehind) return;
        const std::optional<Rect> over = DrawnOnScreen(figure, camera);
        if (!over || !Overlap(*over, *seen)) return;
        for (MeshRenderer* renderer : RenderersUnder(figure)) found.emplace_back(*renderer);
    });
    return found;
}

} // namespace

void RayCasterTransparencyController::OnStart() { ControllerUpdate(); }

Task RayCasterTransparencyController::ControllerUpdate() {
    while (!ExtensionMethods::isCancel()) {
        // A player who stands still may be hidden too: by a ride that has just been built or upgraded over them.
        UpdateRaycastAsync();
        co_await Delay(updateInterval);
    }
}

void RayCasterTransparencyController::UpdateRaycastAsync() {
    // Lines of sight to the feet, the middle and the top of the figure: a tall ride hides the head of one who stands
    // close behind it, and not the feet. They run as the follow camera looks, wherever a show has taken the camera,
    // and end at the figure, so that nothing behind it counts.
    constexpr float kHeights[] = {0.2f, 0.9f, 0.85f * Player::kFigureHeight};
    constexpr float kFromFar = 40;
    const Player& player = Player::Instance();
    const Vec3 forward = Euler(CameraMovement::kPitch, CameraMovement::kYaw, 0) * kForward;
    std::vector<Ref<MeshRenderer>> faded;
    // The ride that the player is on is what there is to see.
    if (!player.playerAllStop) {
        for (const float height : kHeights) {
            const Vec3 seen = player.GetNode().Position() + height * kUp;
            const std::optional<RayHit> hit = Raycast({seen - forward * kFromFar, forward}, raycastLayer, kFromFar);
            if (!hit) continue;
            for (const Ref<MeshRenderer>& renderer : FadingBehind(*hit->collider)) {
                if (!Holds(faded, renderer)) faded.push_back(renderer);
            }
        }
    }
    std::vector<Ref<MeshRenderer>> back;
    for (const Ref<MeshRenderer>& renderer : transparentList) {
        if (!Holds(faded, renderer)) back.push_back(renderer);
    }
    FadeRenderers(back, originAlpha);
    std::vector<Ref<MeshRenderer>> fading;
    for (const Ref<MeshRenderer>& renderer : faded) {
        if (!Holds(transparentList, renderer) || renderer->material.color.a > changeAlpha) fading.push_back(renderer);
    }
    FadeRenderers(fading, changeAlpha);
    transparentList = std::move(faded);
    FadeFiguresInFront(!player.playerAllStop);
}

void RayCasterTransparencyController::FadeFiguresInFront(bool playerShown) {
    const Ref<Camera> camera = Camera::Main();
    std::vector<Ref<MeshRenderer>> now;
    if (camera && playerShown) {
        const Vec3 forward = Euler(CameraMovement::kPitch, CameraMovement::kYaw, 0) * kForward;
        now = FiguresInFront(Player::Instance().GetNode(), *camera, forward);
    }
    const auto fade = [this](const Ref<MeshRenderer>& renderer, float alpha) {
        tween::Value(
            *renderer, [renderer] { return renderer->material.color.a; },
            [renderer](float value) { renderer->material.color.a = value; }, alpha, transparencyDuration);
    };
    for (const Ref<MeshRenderer>& renderer : figuresFaded) {
        if (renderer && !Holds(now, renderer)) fade(renderer, originAlpha);
    }
    for (const Ref<MeshRenderer>& renderer : now) {
        if (!Holds(figuresFaded, renderer)) fade(renderer, changeAlpha);
    }
    figuresFaded = std::move(now);
}

void RayCasterTransparencyController::FadeRenderers(const std::vector<Ref<MeshRenderer>>& renderers,
                                                    float targetAlpha) const {
    for (const Ref<MeshRenderer>& renderer : renderers) {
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
