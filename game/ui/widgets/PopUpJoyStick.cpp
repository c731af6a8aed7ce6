/*
 * Shows a joystick at the point of a press, moves its lever with the pointer and hides it on
 * release. OnUpdate runs this cycle while isCanJoystick is set. The direction getters read the
 * lever's anchored position, which Hide puts back to zero, so no old direction outlasts a release.
 */
#include "game/ui/widgets/PopUpJoyStick.h"

#include "engine/core/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerInput.h"
#include "game/core/UIInteractingInput.h"
#include "game/ui/hud/UIIndicator.h"

using namespace engine;

namespace VELMODEV::Component::UI {

void PopUpJoyStick::OnCreate() {
    UIIndicator::SetJoyStick(*this);
    Hide();
}

void PopUpJoyStick::OnUpdate() {
    if (!isCanJoystick) return;
    const auto& pointer = PerRun<ui::PointerInput>();
    Node& joystick = _joystickCanvasRTransform->GetNode();
    const float scale = _mainCanvas->ScaleFactor();

    if (UIInteractingInput::GetButtonDown("Fire1")) {
        isDownUp = true;
        joystick.SetActive(true);
        // Anchored positions count from the middle in canvas units. On a 1080 by 1920 screen at
        // scale 2, a press at (740, 1160) gives (200, 200) / 2 = (100, 100).
        _joystickCanvasRTransform->SetAnchoredPosition((pointer.Position() - Use<Device>().ScreenSize() / 2.0f) /
                                                       scale);
    }
    if (!joystick.IsActiveSelf()) return;
    if (pointer.WentUp()) {
        isDownUp = false;
        Hide();
        return;
    }
    const Vec2 pull = (pointer.Position() - Vec2{joystick.Position()}) / scale;
    // Past limitSize only the length is cut: with a limit of 100, a pull of (300, 400) becomes
    // (60, 80).
    _leverRTransform->SetAnchoredPosition(glm::length(pull) > limitSize ? Normalized(pull) * limitSize : pull);
}

void PopUpJoyStick::JoyStickUse(bool isOn) {
    isCanJoystick = isOn;
    Hide();
    _joystickCanvasRTransform->SetAnchoredPosition({0, 0});
}

void PopUpJoyStick::Hide() {
    _joystickCanvasRTransform->GetNode().SetActive(false);
    _leverRTransform->SetAnchoredPosition({0, 0});
}

Vec2 PopUpJoyStick::OneDir() const { return Normalized(_leverRTransform->AnchoredPosition()); }

Vec2 PopUpJoyStick::NormalizedDir() const { return _leverRTransform->AnchoredPosition() / limitSize; }

Vec3 PopUpJoyStick::CamPivotDir() const { return OnGround(OneDir()); }

Vec3 PopUpJoyStick::CamPivotNomalizedDir() const { return OnGround(NormalizedDir()); }

Vec3 PopUpJoyStick::CamPivotOneDir() const { return Normalized(Flat(Camera::Main()->GetNode().Forward())); }

Vec3 PopUpJoyStick::OnGround(Vec2 direction) const {
    // The lever's y becomes z before the turn to the camera's heading, so the direction lies along
    // the ground.
    return LookRotation(CamPivotOneDir()) * Vec3{direction.x, 0, direction.y};
}

} // namespace VELMODEV::Component::UI
