#include "game/ui/hud/UI2DArrow.h"

#include <cmath>

#include "engine/async/Wait.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/characters/camera/MainCamera.h"
#include "game/characters/player/Player.h"

using namespace engine;

namespace VELMODEV::Component::UI {

void UI2DArrow::OnCreate() { arrow->SetActive(false); }

void UI2DArrow::Start2DArrow_co(Ref<Node> targetTransform, Ref<MainCamera> camera) {
    Stop2DArrow();
    _targetTransform = std::move(targetTransform);
    if (!maincamera) maincamera = std::move(camera);
    guidance = Guide();
}

void UI2DArrow::Stop2DArrow() {
    guidance.Stop();
    ArrowBool = false;
    arrow->SetActive(false);
    GetNode().SetLocalRotation(kNoRotation);
}

void UI2DArrow::ArrowOff(bool Off) { arrowImage->SetEnabled(!Off); }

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

    const bool onScreen = target.x > 0 && target.x < screen.x && target.y > 0 && target.y < screen.y;
    arrow->SetActive(!onScreen);
    if (onScreen) return;
    const Vec2 way = target - Vec2{camera.WorldToScreen(Player::Instance().GetNode().Position())};
    GetNode().SetLocalRotation(Euler(0, 0, glm::degrees(std::atan2(-way.x, way.y))));
}

} // namespace VELMODEV::Component::UI
