#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Fwd.h"
#include "game/ui/Fwd.h"

namespace VELMODEV {

/// Answers the events of the map's intro, a wave that washes over the screen.
class MapIntro : public engine::Component {
public:
    engine::Ref<engine::ui::Image> introImage;

    /// Plays the intro, which shows `parentTrf` on its way.
    void Init(engine::Node& parentTrf);
    void Play();
    void ShowContents();
    void Hide();

private:
    void OnEnable() override;
    void OnAnimationEvent(std::string_view name) override;

    engine::Ref<engine::Node> contents;
};

/// Answers the events of a piece of the map as it lands.
class UIMapFloor : public engine::Component {
public:
    bool flooranimend = false;

    void FloorAnimStart() { flooranimend = true; }
    void FloorAnimEnd() { flooranimend = false; }
    void FloorSound();

private:
    void OnAnimationEvent(std::string_view name) override;
};

} // namespace VELMODEV
