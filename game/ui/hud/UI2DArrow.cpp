#include "game/ui/hud/UI2DArrow.h"

#include <cmath>

#include "engine/async/Wait.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/characters/camera/MainCamera.h"
#include "game/characters/player/Player.h"
#include "game/core/pool/ResourcesPoolingManager.h"
#include "game/facilities/hub/BuildingMoneySpawner.h"
#include "game/facilities/upkeep/TrashBox.h"
#include "game/progression/pads/MoneyTrigger.h"

using namespace engine;

namespace VELMODEV::Component::UI {

namespace {

/// In canvas units: how far beyond the arrow's middle, on the way to the target, the picture of the target sits,
/// clear of the arrow's nudge.
constexpr float kPictureBeyond = 180;

/// What the player will find there: a pad's own picture, a bin, a pile of takings; none for anything else.
Sprite PictureOf(const Node& target) {
    if (const Ref<Trigger::MoneyTrigger> pad = target.Get<Trigger::MoneyTrigger>())
        return pad->_TriggerImage ? pad->_TriggerImage->sprite : Sprite{};
    const ResourcesPoolingManager& pictures = ResourcesPoolingManager::Instance();
    if (target.Get<TrashBox>()) return pictures.GetSprite(TrashBox::kPicture);
    if (target.Get<BuildingMoneySpawner>()) return pictures.GetSprite(BuildingMoneySpawner::kPicture);
    return {};
}

} // namespace

void UI2DArrow::OnCreate() { ShowArrow(false); }

void UI2DArrow::Start2DArrow_co(Ref<Node> targetTransform, Ref<MainCamera> camera) {
    Stop2DArrow();
    _targetTransform = std::move(targetTransform);
    changeImage->sprite = _targetTransform ? PictureOf(*_targetTransform) : Sprite{};
    if (!maincamera) maincamera = std::move(camera);
    guidance = Guide();
}

void UI2DArrow::Stop2DArrow() {
    guidance.Stop();
    ArrowBool = false;
    ShowArrow(false);
    GetNode().SetLocalRotation(kNoRotation);
}

void UI2DArrow::ArrowOff(bool Off) {
    arrowImage->SetEnabled(!Off);
    for (const Ref<ui::Image>& part : picture->GetAllInChildren<ui::Image>(Include::Inactive)) part->SetEnabled(!Off);
}

void UI2DArrow::ShowArrow(bool shown) {
    arrow->SetActive(shown);
    picture->SetActive(shown && changeImage->sprite);
}

Routine UI2DArrow::Guide() {
    co_await Until([this] { return !maincamera->MainCameraCanMove(); });
    ArrowBool = true;
    while (ArrowBool && _targetTransform) {
        Aim();
        co_await NextFrame();
    }
    Stop2DArrow();
}

void UI2DArrow::Aim() {
    const Camera& camera = *Camera::Main();
    const Vec2 screen = camera.PixelSize();
    const Vec3 seen = camera.WorldToScreen(_targetTransform->Position());
    // Through a perspective lens a point behind it comes out turned round the middle of the screen. An orthographic
    // one sees as far behind as ahead and turns nothing round: what lies far below the player is behind the lens.
    const Vec2 target = seen.z < 0 && !camera.orthographic ? screen - Vec2{seen} : Vec2{seen};

    const bool onScreen = target.x > 0 && target.x < screen.x && target.y > 0 && target.y < screen.y;
    ShowArrow(!onScreen);
    if (onScreen) return;
    const Vec2 way = Normalized(target - Vec2{camera.WorldToScreen(Player::Instance().GetNode().Position())});
    GetNode().SetLocalRotation(Euler(0, 0, glm::degrees(std::atan2(-way.x, way.y))));
    // The arrow swings round with this node; the picture stays upright, further out on the same line. On an overlay
    // canvas a node's position is in pixels.
    const float beyond =
        glm::distance(Vec2{arrow->Position()}, Vec2{GetNode().Position()}) + kPictureBeyond * ui::OverlayScale();
    // However the screen is shaped, the whole picture shows.
    const Vec2 half = ui::RectOf(*picture).ScreenRect().size / 2.0f;
    picture->SetPosition(
        {glm::clamp(Vec2{GetNode().Position()} + beyond * way, half, glm::max(screen - half, half)), 0});
}

} // namespace VELMODEV::Component::UI
