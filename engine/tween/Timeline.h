#pragma once

#include "engine/tween/Tween.h"

namespace engine::tween {

/// What a Tween handle points at: timing, loops and callbacks around one way of applying a fraction.
class Timeline : public Completion {
public:
    Timeline(const Object& target, float seconds) : target(target), seconds(seconds) {}

    Ref<const Object> target;
    float seconds;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    Loop loop = Loop::Restart;
    bool inRealTime = false;
    bool inWallTime = false;
    bool paused = false;
    /// Driven by a sequence instead of the player.
    bool nested = false;
    Tween::Callback onStart;
    Tween::Callback onUpdate;
    Tween::Callback onComplete;
    std::function<void(int)> onWaypoint;

    bool IsAlive() const { return !killed && target; }
    /// With the delay and every loop; one pass for an endless tween.
    float TotalSeconds() const;

    void Advance(float delta) { Seek(elapsed + delta); }
    /// Shows the tween as it is `time` seconds after it was made.
    void Seek(double time);
    void Kill();
    void Complete();
    /// Ends the tween and whoever awaits it.
    void Drop();
    /// Lets go of the callbacks, which often hold the tween's own handle.
    virtual void Release();

protected:
    virtual void Apply(float fraction) = 0;
    /// Takes back the time spent beyond a fraction of the current pass.
    void HoldAt(float fraction);

private:
    void ShowPass(int wantedPass, float t);

    double elapsed = 0;
    int pass = 0;
    bool started = false;
    bool atEnd = false;
    bool completing = false;
    bool killed = false;
};

} // namespace engine::tween
