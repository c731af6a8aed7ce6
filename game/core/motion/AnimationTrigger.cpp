/*
 * Passes a play trigger along a chain: a starter sets off its own animator when enabled, and the
 * clip's AnimStart event sets off the next one.
 */
#include "game/core/motion/AnimationTrigger.h"

#include "engine/animation/Animator.h"

using namespace engine;

namespace VELMODEV {
namespace {

constexpr const char* kPlay = "Play";

} // namespace

void AnimationTrigger::AnimStart() { ohterAnimator->SetTrigger(kPlay); }

void AnimationTrigger::OnEnable() {
    if (starter) myAnimator->SetTrigger(kPlay);
}

void AnimationTrigger::OnAnimationEvent(std::string_view name) {
    if (name == "AnimStart") AnimStart();
    if (name == "End") End();
}

} // namespace VELMODEV
