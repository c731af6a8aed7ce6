#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
} // namespace engine

namespace VELMODEV {

/// One link in a chain of animations, each set off by an event in the clip of the one before.
class AnimationTrigger : public engine::Component {
public:
    engine::Ref<engine::Node> ZzzObject;
    engine::Ref<engine::Animator> ohterAnimator;
    engine::Ref<engine::Animator> myAnimator;
    /// The first link plays as soon as it is enabled.
    bool starter = false;

    /// Both are called by clip events of the same name.
    void AnimStart();
    void End() {}

private:
    void OnEnable() override;
    void OnAnimationEvent(std::string_view name) override;
};

} // namespace VELMODEV
