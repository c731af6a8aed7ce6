#include "game/ui/hud/UI2DArrow.h"

#include <cmath>

#include "engine/async/Wait.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/characters/camera/MainCamera.h"
#include "game/characters/player/Player.h"
#include "game/progression/pads/MoneyTrigger.h"

using namespace engine;

namespace VELMODEV::Component::UI {

namespace {

/// In canvas units: how far the middle of the arrow keeps from the edge of the screen, room for its nudge included,
/// and how far the picture sits behind it.
constexpr float kEdgeRoom = 130;
constexpr float kPictureBehind = 165;
/// A target closer than this to the edge of the screen is hardly seen.
constexpr float kSeenWithin = 100;

/// Where a line from `from` along `way` (of length 1) leaves the screen, `room` short of its edge.
Vec2 EdgeOnTheWay(Vec2 from, Vec2 way, Vec2 screen, float room) {
    const Vec2 low{room};
    const Vec2 high = glm::max(screen - room, low);
    from = glm::clamp(from, low, high);
    float reach = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 2; ++axis) {
        if (way[axis] > 1e-5f) reach = std::min(reach, (high[axis] - from[axis]) / way[axis]);
        if (way[axis] < -1e-5f) reach = std::min(reach, (low[axis] - from[axis]) / way[axis]);
    }
    return reach == std::numeric_limits<float>::max() ? from : from + reach * way;
}

} // namespace

void UI2DArrow::OnCreate() { ShowArrow(false); }

void UI2DArrow::Start2DArrow_co(Ref<Node> targetTransform, Ref<MainCamera> camera) {
    Stop2DArrow();
    _targetTransform = std::move(targetTransform);
    const Ref<Trigger::MoneyTrigger> pad = _targetTransform ? _targetTransform->Get<Trigger::MoneyTrigger>() : nullptr;
    changeImage->sprite = pad && pad->_TriggerImage ? pad->_TriggerImage->sprite : Sprite{};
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
    const Vec2 target = seen.z < 0 ? screen - Vec2{seen} : Vec2{seen};

    // On an overlay canvas a node's position is in pixels. A target right at the edge is as good as off screen.
    const float unit = ui::OverlayScale();
    const float rim = kSeenWithin * unit;
    const bool onScreen = target.x > rim && target.x < screen.x - rim && target.y > rim && target.y < screen.y - rim;
    ShowArrow(!onScreen);
    if (onScreen) return;
    const Vec2 player{camera.WorldToScreen(Player::Instance().GetNode().Position())};
    const Vec2 way = Normalized(target - player);
    if (way == Vec2{0}) return;
    const Vec2 edge = EdgeOnTheWay(player, way, screen, kEdgeRoom * unit);
    GetNode().SetPosition({edge, 0}).SetLocalRotation(Euler(0, 0, glm::degrees(std::atan2(-way.x, way.y))));
    picture->SetPosition({edge - kPictureBehind * unit * way, 0});
}

} // namespace VELMODEV::Component::UI
