/*
 * Draws the smoothed frame time and the frame rate, with the lowest and highest rate so far, and
 * turns itself off in release builds.
 */
#include "game/ui/developer/FPSDisplay.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/ui/developer/Cheat.h"

using namespace engine;

namespace VELMODEV {

void FPSDisplay::OnCreate() {
    if (Cheat::IsReleaseBuild()) isActive = false;
}

void FPSDisplay::OnUpdate() {
    label->SetEnabled(isActive);
    if (!isActive) return;
    constexpr float kSmoothing = 0.1f;
    // Each frame moves a tenth of the way to the new time: from 0.020 s, a frame of 0.030 s gives
    // 0.021 s.
    deltaTime = Lerp(deltaTime, RealDeltaTime(), kSmoothing);
    const float fps = 1 / deltaTime;
    max = std::max(max, fps);
    min = std::min(min, fps);

    constexpr float kLinesPerScreen = 50;
    // Measured each frame, so the text follows a resized parent: a height of 1000 gives lines of
    // 20.
    const float height = ui::RectOf(*label->GetNode().Parent()).Size().y / kLinesPerScreen;
    ui::RectOf(*label).Place(ui::Across(1, 0, height));
    label->color = color;
    label->SetStyle({.size = height, .align = ui::kTopLeft, .shrink = false});
    label->SetText(
        fmt::format("{:.1f} ms ({:.0f} fps) - Min: {:.0f} fps, Max: {:.0f} fps", deltaTime * 1000, fps, min, max));
}

} // namespace VELMODEV
