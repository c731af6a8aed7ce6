/*
 * Builds one timeline out of others. Each step is pinned to a start time, and a seek of the whole
 * is passed on to the steps as their own local time. Inserting a step makes the sequence drive it
 * in place of the player, and reserves room for its length as it is then, so delay and loops have
 * to be set on a step first.
 */
#include <algorithm>

#include "engine/core/PerRun.h"
#include "engine/tween/TweenPlayer.h"

namespace engine::tween {
namespace {

class SequenceTimeline final : public Timeline {
public:
    explicit SequenceTimeline(const Object& target) : Timeline(target, 0) { ease = Ease::Linear; }

    float lastAppendedAt = 0;

    void Insert(float at, const std::shared_ptr<Timeline>& step) {
        if (!step) return;
        step->nested = true;
        // Goes after steps with the same start, so that equal times play in the order they were
        // added.
        steps.insert(std::ranges::upper_bound(steps, at, {}, &Step::at), {at, step});
        seconds = std::max(seconds, at + step->TotalSeconds());
    }

    void Release() override {
        Timeline::Release();
        // Emptied first, so that whatever killing a step sets off finds no steps left here.
        for (const Step& step : std::exchange(steps, {})) {
            step.timeline->Kill();
            step.timeline->Release();
        }
    }

private:
    struct Step {
        float at;
        std::shared_ptr<Timeline> timeline;
    };

    void Apply(float fraction) override {
        const float time = Clamp01(fraction) * seconds;
        // Going backwards, later steps are undone first, so that the earliest has the last word.
        const bool backwards = time < std::exchange(shownTime, time);
        for (std::size_t i = 0; i < steps.size() && IsAlive(); ++i) {
            // A copy, since a callback run by the step may change the list.
            const Step step = steps[backwards ? steps.size() - 1 - i : i];
            if (backwards || time >= step.at) step.timeline->Seek(time - step.at);
        }
    }

    std::vector<Step> steps;
    float shownTime = 0;
};

SequenceTimeline& AsSequence(Timeline& timeline) { return dynamic_cast<SequenceTimeline&>(timeline); }

} // namespace

Sequence::Sequence(const Object& target) : Tween(std::make_shared<SequenceTimeline>(target)) {
    PerRun<TweenPlayer>().Add(timeline);
}

const Sequence& Sequence::Append(const Tween& step) const {
    AsSequence(*timeline).lastAppendedAt = timeline->seconds;
    return Join(step);
}

const Sequence& Sequence::Join(const Tween& step) const { return Insert(AsSequence(*timeline).lastAppendedAt, step); }

const Sequence& Sequence::Insert(float at, const Tween& step) const {
    AsSequence(*timeline).Insert(at, step.timeline);
    return *this;
}

const Sequence& Sequence::AppendInterval(float seconds) const {
    // After a step of 1 s, a gap of 0.5 s leaves the mark at 1 and the end at 1.5: Join then
    // starts with the gap, Append after it.
    AsSequence(*timeline).lastAppendedAt = timeline->seconds;
    timeline->seconds += seconds;
    return *this;
}

const Sequence& Sequence::AppendCallback(Callback callback) const {
    return Append(DelayedCall(*timeline->target, 0, std::move(callback)));
}

} // namespace engine::tween
