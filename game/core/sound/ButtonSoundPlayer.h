#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Fwd.h"
#include "game/core/Fwd.h"

namespace engine {
class Animator;
} // namespace engine

namespace VELMODEV::Sound {

/// Gives a button that opens the stage selector its click and its actions.
class ButtonSoundPlayer : public engine::Component {
public:
    void PlaySound();
    /// Opens the stage selector and calms the button.
    void MoveMap();
    /// Makes the button call for attention.
    void MapAnimStart();
    /// Switching the button off also closes the selector.
    void MapBtnOnOff(bool on);

private:
    void OnCreate() override;

    engine::Ref<engine::Animator> mapanimator;
    engine::Ref<engine::ui::Button> mapbtn;
    engine::Ref<engine::Node> _stageSelectorUi;
};

} // namespace VELMODEV::Sound
