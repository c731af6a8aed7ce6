#pragma once

#include "engine/ui/Fwd.h"
#include "game/core/Singleton.h"
#include "game/ui/Fwd.h"

namespace VELMODEV::Component::UI {

/// A joystick that appears where the screen is pressed and reports directions. The player is steered by UIJoystick.
class PopUpJoyStick : public Singleton<PopUpJoyStick> {
public:
    engine::Ref<engine::ui::Canvas> _mainCanvas;
    /// The joystick itself, anchored to the middle of the canvas.
    engine::Ref<engine::ui::RectTransform> _joystickCanvasRTransform;
    engine::Ref<engine::ui::RectTransform> _leverRTransform;
    float limitSize = 100;
    bool isCanJoystick = true;
    bool isDownUp = false;

    void JoyStickUse(bool isOn);

    /// The lever's direction at length 1, or zero.
    engine::Vec2 OneDir() const;
    /// The lever's position as a fraction of its reach.
    engine::Vec2 NormalizedDir() const;
    /// The two above as directions on the ground, as the camera sees them.
    engine::Vec3 CamPivotDir() const;
    engine::Vec3 CamPivotNomalizedDir() const;
    /// Which way the camera faces along the ground.
    engine::Vec3 CamPivotOneDir() const;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Hide();
    engine::Vec3 OnGround(engine::Vec2 direction) const;
};

} // namespace VELMODEV::Component::UI
