#include "game/characters/player/FiguresInFront.h"

#include <algorithm>
#include <optional>

#include "engine/async/Wait.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/characters/CharacterModel.h"
#include "game/characters/camera/CameraMovement.h"
#include "game/characters/player/Player.h"
#include "game/core/ExtensionMethods.h"

using namespace engine;

namespace VELMODEV {

namespace {

bool Holds(const std::vector<Ref<MeshRenderer>>& list, const Ref<MeshRenderer>& renderer) {
    return std::ranges::find(list, renderer) != list.end();
}

/// The renderers of the figures of others that stand close in front of the player, their bodies over the player's on
/// the screen.
std::vector<Ref<MeshRenderer>> StandingInFront(const Node& player, const Camera& camera) {
    // A figure further off in front lies over their feet at most, and the player is drawn through it.
    constexpr float kNear = 1.2f;
    // A little further back, the player is drawn over it.
    constexpr float kBehind = 0.05f;
    const Vec3 towards = Normalized(Flat(Euler(CameraMovement::kPitch, CameraMovement::kYaw, 0) * kForward));
    std::vector<Ref<MeshRenderer>> found;
    const std::optional<Rect> seen = DrawnOnScreen(player, camera);
    if (!seen) return found;
    CharacterModel::ForEachShown([&](const CharacterModel& body) {
        const Node& figure = body.GetNode();
        if (figure.IsUnder(player) || !camera.cullingMask.Contains(figure.layer)) return;
        const Vec3 offset = Flat(figure.Position() - player.Position());
        if (glm::length(offset) > kNear || glm::dot(offset, towards) > kBehind) return;
        const std::optional<Rect> over = DrawnOnScreen(figure, camera);
        if (!over || !over->Overlaps(*seen)) return;
        for (MeshRenderer* renderer : RenderersUnder(figure)) found.emplace_back(*renderer);
    });
    return found;
}

} // namespace

void FiguresInFront::OnStart() { Watch(); }

Task FiguresInFront::Watch() {
    while (!ExtensionMethods::isCancel()) {
        Fade();
        co_await Delay(kInterval);
    }
}

void FiguresInFront::Fade() {
    const Ref<Camera> camera = Camera::Main();
    std::vector<Ref<MeshRenderer>> now;
    // On a ride the player is drawn over the others, and the ride is what there is to see.
    if (camera && !Player::Instance().playerAllStop) now = StandingInFront(GetNode(), *camera);
    const auto fade = [](const Ref<MeshRenderer>& renderer, float alpha) {
        tween::Value(
            *renderer, [renderer] { return renderer->material.color.a; },
            [renderer](float value) { renderer->material.color.a = value; }, alpha, kFadeSeconds);
    };
    for (const Ref<MeshRenderer>& renderer : faded) {
        if (renderer && !Holds(now, renderer)) fade(renderer, 1);
    }
    for (const Ref<MeshRenderer>& renderer : now) {
        if (!Holds(faded, renderer)) fade(renderer, kFadedAlpha);
    }
    faded = std::move(now);
}

} // namespace VELMODEV
