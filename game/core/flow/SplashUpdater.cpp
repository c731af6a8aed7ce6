/*
 * Moves the picture's opacity frame by frame, and sets SplashEnd before raising the event, so that
 * listeners already find it true.
 */
#include "game/core/flow/SplashUpdater.h"

#include <algorithm>

#include "engine/async/Wait.h"
#include "engine/core/Clock.h"
#include "engine/ui/Canvas.h"

using namespace engine;

namespace VELMODEV {
namespace {

constexpr float kFadePerSecond = 2;
constexpr float kHoldSeconds = 1;

} // namespace

Routine SplashUpdater::Play() {
    co_await FadeTo(1);
    co_await Delay(kHoldSeconds);
    co_await FadeTo(0);
    SplashEnd = true;
    onSplashFinished();
}

Routine SplashUpdater::FadeTo(float alpha) {
    while (group->alpha != alpha) {
        const float step = kFadePerSecond * DeltaTime();
        // Goes at most one step and lands exactly on the target, as the loop's exact comparison
        // requires: from 0.98 towards 1 with a step of 0.03, the range 0.95 to 1.01 gives 1.
        group->alpha = std::clamp(alpha, group->alpha - step, group->alpha + step);
        co_await NextFrame();
    }
}

} // namespace VELMODEV
