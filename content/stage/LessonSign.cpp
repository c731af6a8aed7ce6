#include "content/stage/LessonSign.h"

#include <algorithm>
#include <cmath>

#include "content/kit/Shapes.h"
#include "content/progression/StageProgression.h"
#include "content/ui/Widgets.h"
#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/player/Player.h"

using namespace engine;

namespace content {
namespace {

/// The board is drawn over the park, so it turns see-through while the player is anywhere under it.
class ClearOfThePlayer : public Component {
private:
    void OnLateUpdate() override {
        const Ref<VELMODEV::Player> player = VELMODEV::Player::Existing();
        const Ref<Camera> camera = Camera::Main();
        if (!player || !camera) return;
        const Vec3 feet = player->GetNode().Position();
        const Vec2 low{camera->WorldToScreen(feet)};
        const Vec2 high{camera->WorldToScreen(feet + kUp * 1.8f)};
        const float halfWidth = std::abs(camera->WorldToScreen(feet + camera->GetNode().Right() * 0.4f).x - low.x);
        const Rect board = ui::RectOf(GetNode()).ScreenRect();
        const bool under = std::max(low.y, high.y) > board.min.y && std::min(low.y, high.y) < board.Max().y &&
                           low.x + halfWidth > board.min.x && low.x - halfWidth < board.Max().x;
        ui::CanvasGroup& group = *Sibling<ui::CanvasGroup>();
        constexpr float kRate = 12;
        group.alpha += ((under ? kSeeThrough : 1) - group.alpha) * std::min(1.0f, RealDeltaTime() * kRate);
    }

    static constexpr float kSeeThrough = 0.25f;
};

} // namespace

void AddLessonSign(Node& parent, Vec3 position, const Theme& theme) {
    using namespace widgets;
    Node& sign = parent.AddChild("Lesson", position);
    HideWhenBuilt(sign, VELMODEV::FacilityKeys::TicketOffice);
    AddModel(sign, "Posts", Cylinder(0.09f, 1.2f, theme.wood, 8).At(1.1f, 0, 0).MirroredX().Yaw(45));

    Node& board = WorldCanvas(sign, "Board", {0, 1.7f, 0}, {760, 380}, Facing::Camera, 0.0046f);
    board.Add<ui::CanvasGroup>();
    board.Add<ClearOfThePlayer>();
    Node& panel = Panel(board, Stretched()).GetNode();
    Text(panel, "Drag anywhere to walk", kLargeType, CenteredAt(kTop, {0, -100}, {670, 90})).color =
        ColorOf(Tone::Yellow);
    Caption(panel, "Stand still on a pad\nto pay for it and build!", CenteredAt(kBottom, {0, 140}, {670, 150}), 52);
}

} // namespace content
