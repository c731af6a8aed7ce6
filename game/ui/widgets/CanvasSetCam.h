#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Fwd.h"
#include "game/ui/Fwd.h"

namespace VELMODEV::Component::UI {

enum class PlayerIconType { Happy, Max };

/// The icon over the player's head: a happy face while dancing, a sign when the carried stack is full.
class CanvasSetCam : public engine::Component {
public:
    engine::Ref<engine::ui::Image> iconImg;
    engine::Sprite happy_icon;
    engine::Sprite max_icon;

    void IconOnOff(bool isOn);
    void SetIcon(PlayerIconType iconType);
    void SetIconForDance(PlayerIconType iconType);

private:
    enum class Pose { Standing, Dancing };

    void OnCreate() override;
    void OnLateUpdate() override;

    void SetIcon(PlayerIconType iconType, Pose newPose);

    engine::Ref<engine::Node> _followTargetTransform;
    engine::Vec3 disToTarget = engine::kZero;
    Pose pose = Pose::Standing;
};

} // namespace VELMODEV::Component::UI

namespace VELMODEV {
using Component::UI::PlayerIconType;
}
