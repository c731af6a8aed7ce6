#pragma once

#include <cstdint>

namespace engine {

/// The run's time, in seconds: PerRun<Clock>(). Game time follows the time scale; real time does not.
class Clock {
public:
    static constexpr float kFixedStep = 0.02f;
    /// A frame counts for no more than this, however long it took.
    static constexpr float kLongestFrame = 0.1f;

    float timeScale = 1;

    /// Game time of this frame; inside a fixed step, the step.
    float Delta() const { return inFixedStep ? kFixedStep : delta; }
    float RealDelta() const { return realDelta; }
    /// How long this frame took, however long that was: for what the player watches and must not see drag out.
    float WallDelta() const { return wallDelta; }
    double GameTime() const { return gameTime; }
    double RealTime() const { return realTime; }
    std::int64_t Frame() const { return frame; }

    /// Game time stands still, whatever the scale, until every Hold has had its Release.
    void Hold() { ++holds; }
    void Release() { --holds; }

    void BeginFrame(float realSeconds);
    /// Enters the next fixed step, or leaves the last one and answers false when no more are due.
    bool NextFixedStep();

private:
    float delta = 0;
    float realDelta = 0;
    float wallDelta = 0;
    double gameTime = 0;
    double realTime = 0;
    double fixedTime = 0;
    std::int64_t frame = 0;
    int holds = 0;
    bool inFixedStep = false;
};

float DeltaTime();
float RealDeltaTime();
double GameTime();
double RealTime();
/// Time that the time scale leaves alone. Nothing but the scale sets game time apart, so this is the real time.
double UnscaledTime();
std::int64_t FrameCount();

} // namespace engine
