/*
 * Turns a time into a pass and an eased fraction of it, hands that to Apply and runs the callbacks
 * around it. Seek does the work: Advance and Complete both go through it, and a sequence calls it
 * on its steps, forwards or backwards.
 */
#include "engine/tween/Timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine::tween {
namespace {

constexpr double kSlackSeconds = 1e-5;

/// Calls a copy, since a callback may replace itself.
void Call(Tween::Callback callback) {
    if (callback) Guarded(callback);
}

} // namespace

float Timeline::TotalSeconds() const { return delay + seconds * static_cast<float>(std::max(loops, 1)); }

void Timeline::Seek(double time) {
    elapsed = time;
    if (!IsAlive() || (!started && time < delay - kSlackSeconds)) return;
    // An endless tween ends only when it is completed or its passes take no time.
    const bool ended = time >= TotalSeconds() - kSlackSeconds && (loops != kForever || seconds <= 0 || completing);
    if (ended && atEnd) return;
    atEnd = false;

    if (!started) {
        started = true;
        Call(onStart);
    }
    if (ended) {
        ShowPass(std::max(loops - 1, pass), 1);
    } else {
        // With a delay of 1 and passes of 2 s, time 6 gives 2.5: pass 2, halfway through.
        const double passes = seconds > 0 ? std::max(time - delay, 0.0) / seconds : 0;
        ShowPass(static_cast<int>(passes), static_cast<float>(passes - std::floor(passes)));
    }
    if (onUpdate && !killed && !completing) Guarded(onUpdate);
    if (!ended || killed || (paused && !completing)) return;

    atEnd = true;
    // A nested step stays alive, since a looping sequence has to play it again.
    killed = !nested;
    Call(onComplete);
    Finish();
}

void Timeline::ShowPass(int wantedPass, float t) {
    const auto show = [this](float fraction) {
        const bool backwards = loop == Loop::Yoyo && pass % 2 == 1;
        if (!killed) Apply(Evaluate(ease, backwards ? 1 - fraction : fraction));
    };
    while (pass < wantedPass) {
        // Both ends of a skipped pass are shown, so that the steps of a looping sequence finish
        // and rewind.
        show(1);
        ++pass;
        show(0);
    }
    pass = wantedPass;
    show(t);
}

void Timeline::HoldAt(float fraction) {
    // Only under a linear ease is a fraction of the way also that fraction of the time.
    if (ease == Ease::Linear) elapsed = delay + (static_cast<float>(pass) + fraction) * seconds;
}

void Timeline::Kill() {
    killed = true;
    Finish();
}

void Timeline::Complete() {
    if (completing) return;
    completing = true;
    paused = false;
    Seek(std::max<double>(elapsed, TotalSeconds()));
    Kill();
}

void Timeline::Drop() {
    killed = true;
    Abandon();
}

void Timeline::Release() {
    onStart = onUpdate = onComplete = nullptr;
    onWaypoint = nullptr;
}

} // namespace engine::tween
