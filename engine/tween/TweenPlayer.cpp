/*
 * Advances the tweens that stand on their own, clears away the ended ones and finds live ones by
 * target. Those inside a sequence are passed over and unlisted, since the sequence seeks and keeps
 * them.
 */
#include "engine/tween/TweenPlayer.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace engine::tween {

TweenPlayer::~TweenPlayer() {
    for (const auto& timeline : playing) {
        // Dropped and not killed, so that whoever awaits them does not go on.
        timeline->Drop();
        timeline->Release();
    }
}

void TweenPlayer::Step() {
    const Clock& clock = PerRun<Clock>();
    // Callbacks may add tweens and so move the list in memory: hence the index, and the newcomers
    // wait for the next step.
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
        Timeline& timeline = *playing[i];
        if (timeline.nested) continue;
        try {
            if (!timeline.paused) {
                timeline.Advance(timeline.inWallTime   ? clock.WallDelta()
                                 : timeline.inRealTime ? clock.RealDelta()
                                                       : clock.Delta());
            }
        } catch (...) {
            LogCurrentException();
            timeline.Kill();
        }
        if (!timeline.IsAlive()) {
            // Also reached when the target is gone; then this is what lets a waiter go on.
            timeline.Kill();
            timeline.Release();
            playing[i] = nullptr;
        }
    }
    std::erase_if(playing, [](const auto& timeline) { return !timeline || timeline->nested; });
}

std::vector<std::shared_ptr<Timeline>> TweenPlayer::Select(const std::function<bool(const Object&)>& test) const {
    std::vector<std::shared_ptr<Timeline>> chosen;
    for (const auto& timeline : playing) {
        // A slot can be empty when a callback asks in the middle of Step.
        if (timeline && timeline->IsAlive() && test(*timeline->target)) chosen.push_back(timeline);
    }
    return chosen;
}

} // namespace engine::tween
