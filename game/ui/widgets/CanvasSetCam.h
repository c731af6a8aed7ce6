#pragma once

#include "engine/async/Task.h"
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

    void SetIcon(PlayerIconType iconType, Pose pose);
    engine::Routine Follow(Pose pose);

    engine::Ref<engine::Node> _followTargetTransform;
    engine::Vec3 disToTarget = engine::kZero;
    engine::Routine following;
};

} // namespace VELMODEV::Component::UI

namespace VELMODEV {
using Component::UI::PlayerIconType;
}
