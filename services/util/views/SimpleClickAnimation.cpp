/*
 * Plays a coroutine that multiplies the scale remembered at creation by a curve, frame by frame,
 * and puts that scale back at the end.
 */
#include "services/util/views/SimpleClickAnimation.h"

#include "engine/async/Wait.h"
#include "engine/core/Clock.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace Tamberlo::UIv2 {

AnimationCurve SimpleClickAnimation::BasicCurve() {
    return {{{0, 1, 1.485121f, 1.485121f},
             {0.2984212f, 1.200003f, 0.01557483f, 0.01557483f},
             {1, 1, -0.5665656f, -0.5665656f}}};
}

void SimpleClickAnimation::OnClickButton(ui::Button&) {
    if (!GetNode().IsActive() || _style != EAnimationStyle::Bounce) return;
    _coPlayAnimation.Stop();
    _coPlayAnimation = Bounce();
}

void SimpleClickAnimation::OnCreate() { _orgScale = GetNode().LocalScale(); }

// Disabling can stop a bounce halfway, so the scale it left behind is reset here.
void SimpleClickAnimation::OnEnable() { GetNode().SetLocalScale(_orgScale); }

Routine SimpleClickAnimation::Bounce() {
    const float limit = _duration;
    // A duration of 0 skips the loop, and with it the division.
    for (float timer = 0; timer < limit; timer += DeltaTime()) {
        GetNode().SetLocalScale(_orgScale * _curve.Evaluate(timer / limit));
        co_await NextFrame();
    }
    GetNode().SetLocalScale(_orgScale);
}

} // namespace Tamberlo::UIv2
