#include "engine/core/Clock.h"

#include <algorithm>

#include "engine/core/PerRun.h"

namespace engine {

// Splits a frame's duration into three: 0.5 seconds at time scale 2 gives a wall delta of 0.5, a
// real delta of 0.1 and a game delta of 0.2.
void Clock::BeginFrame(float realSeconds) {
    realDelta = std::clamp(realSeconds, 0.0f, kLongestFrame);
    wallDelta = std::max(realSeconds, 0.0f);
    delta = holds > 0 ? 0 : realDelta * std::max(timeScale, 0.0f);
    realTime += realDelta;
    gameTime += delta;
    ++frame;
}

// Call until it answers false, or Delta keeps reporting the fixed step. Game time 0.05 yields two
// steps; the remaining 0.01 carries over.
bool Clock::NextFixedStep() {
    inFixedStep = fixedTime + kFixedStep <= gameTime;
    if (inFixedStep) fixedTime += kFixedStep;
    return inFixedStep;
}

float DeltaTime() { return PerRun<Clock>().Delta(); }
float RealDeltaTime() { return PerRun<Clock>().RealDelta(); }
double GameTime() { return PerRun<Clock>().GameTime(); }
double RealTime() { return PerRun<Clock>().RealTime(); }
double UnscaledTime() { return RealTime(); }
std::int64_t FrameCount() { return PerRun<Clock>().Frame(); }

} // namespace engine
