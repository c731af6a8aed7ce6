#include "content/ui/ClearOfThePlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/player/Player.h"
#include "game/progression/rewards/RVItem.h"

using namespace engine;

namespace content {
namespace {

/// The figure as the eye takes it in, from the feet to over the hat, and half as wide as it is tall.
constexpr float kFigureHeight = 1.8f;
constexpr float kFigureHalfWidth = 0.4f;
/// A mascot on its podium, ears and all.
constexpr float kMascotHeight = 1.5f;
/// A player this little beyond the face stands at it, and shows in front of its posts anyway.
constexpr float kBeyond = 0.2f;

} // namespace

bool ClearOfThePlayer::Hides() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return false;
    const Rect face = ui::RectOf(GetNode()).ScreenRect();
    const float faceDepth = camera->WorldToScreen(GetNode().Position()).z;
    const auto hides = [&](Vec3 feet, float height) {
        const Vec3 low = camera->WorldToScreen(feet);
        const Vec3 high = camera->WorldToScreen(feet + kUp * height);
        const float halfWidth =
            std::abs(camera->WorldToScreen(feet + camera->GetNode().Right() * kFigureHalfWidth).x - low.x);
        const bool under = std::max(low.y, high.y) > face.min.y && std::min(low.y, high.y) < face.Max().y &&
                           low.x + halfWidth > face.min.x && low.x - halfWidth < face.Max().x;
        if (!under) return false;
        if (drawnOnTop) return true;
        // The middle of the figure against the middle of the face, each by its distance ahead of the camera.
        return camera->WorldToScreen(feet + kUp * (height / 2)).z > faceDepth + kBeyond;
    };
    if (const Ref<VELMODEV::Player> player = VELMODEV::Player::Existing();
        player && hides(player->GetNode().Position(), kFigureHeight))
        return true;
    bool mascot = false;
    VELMODEV::RVItem::ForEachShownMascot(
        [&](const Node& figure) { mascot = mascot || hides(figure.Position(), kMascotHeight); });
    return mascot;
}

void ClearOfThePlayer::OnLateUpdate() {
    const Ref<ui::CanvasGroup> group = Sibling<ui::CanvasGroup>();
    if (!group) return;
    const float least = EachSeeThrough();
    const float target = Hides() ? least : 1;
    const float step = RealDeltaTime() / kFadeSeconds * (1 - least);
    group->alpha =
        group->alpha < target ? std::min(target, group->alpha + step) : std::max(target, group->alpha - step);
    // The meshes go as far along their own way as the face has gone along its.
    Show(least < 1 ? 1 - (1 - group->alpha) / (1 - least) * (1 - seeThrough) : 1);
}

float ClearOfThePlayer::EachSeeThrough() const {
    return 1 - std::pow(1 - seeThrough, 1.0f / static_cast<float>(std::max(layers, 1)));
}

void ClearOfThePlayer::OnDisable() {
    if (const Ref<ui::CanvasGroup> group = Sibling<ui::CanvasGroup>()) group->alpha = 1;
    Show(1);
}

void SeeThroughOverThePlayer(Node& face, float seeThrough) {
    face.Add<ui::CanvasGroup>();
    ClearOfThePlayer& clear = face.Add<ClearOfThePlayer>();
    clear.drawnOnTop = true;
    clear.seeThrough = seeThrough;
}

void ClearOfThePlayer::Show(float alpha) {
    if (whole.size() != meshes.size()) {
        if (alpha >= 1) return;
        whole.clear();
        for (const Ref<MeshRenderer>& mesh : meshes) whole.push_back(mesh ? mesh->material.color.a : 1);
    }
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        if (meshes[i]) meshes[i]->material.color.a = whole[i] * alpha;
    }
}

} // namespace content
