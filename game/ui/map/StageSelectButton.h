#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Fwd.h"
#include "game/ui/Fwd.h"

namespace VELMODEV::Component::UI {

/// One stage on the map.
class StageSelectButton : public engine::Component {
public:
    /// The number of an Enums::Stage.
    int targetStage = 0;
    engine::Ref<engine::ui::Button> stageMoveButton;
    engine::Ref<engine::ui::Image> regionImage;
    engine::Ref<engine::ui::Image> regionBubbleIcon;
    engine::Ref<engine::Node> lockObj;
    engine::Ref<engine::ui::Label> starlocklevel;
    engine::Ref<engine::Node> currentStageImg;
    /// Says what opens a locked park, and how far the player has come in an open one: the lock shows only the park's
    /// number. A map may leave it out.
    engine::Ref<engine::ui::Label> starCaption;
    /// The name of the park before, whose top star level opens this one.
    std::string previousParkName;

    void Init(UIMap& map, bool newStageOpenEvent);
    /// A stage opens when the one before it has reached its top star level.
    bool IsLocked() const;
    engine::Task NewStageOpenEventAnim(engine::Sprite changesprite);
    void PushStageBTN();

private:
    void Show(bool locked, const engine::Sprite& picture);
    std::string StarWords(bool locked) const;

    engine::Ref<UIMap> uiMap;
};

} // namespace VELMODEV::Component::UI
