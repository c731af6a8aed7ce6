/*
 * A press within half a second of the last that fired goes to Button and is then dropped, without
 * extending the wait.
 */
#include "services/util/views/FastButton.h"

#include "engine/core/Clock.h"

using namespace engine;

namespace Tamberlo::UIv2 {

void FastButton::OnPointerDown(const ui::Pointer& pointer) {
    constexpr double kRestSeconds = 0.5;
    Button::OnPointerDown(pointer);
    if (RealTime() - sec < kRestSeconds) return;
    onClick();
    sec = RealTime();
}

} // namespace Tamberlo::UIv2
