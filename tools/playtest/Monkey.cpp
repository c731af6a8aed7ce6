/*
 * Plays at random with one finger, pushing taps and drags into the pointer input and now and then
 * pausing and resuming the run. `Act` takes the time passed and counts down the current press or
 * rest; when that runs out, a press is released or a new action begins. It starts a press only
 * when none is held, so each Down gets its Up before the next.
 */
#include "tools/playtest/Monkey.h"

#include "engine/core/Device.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace playtest {
namespace {

using Phase = ui::PointerEvent::Phase;

constexpr float kPauseChance = 0.01f;
constexpr float kDragChance = 0.5f;
constexpr float kAimChance = 0.5f;
constexpr float kLongestDrag = 2.5f;
constexpr float kLongestRest = 1.2f;
constexpr float kFingerPixelsPerSecond = 1500;

} // namespace

void Monkey::Act(float seconds) {
    ui::PointerInput& input = PerRun<ui::PointerInput>();
    secondsLeft -= seconds;
    if (pressing && finger != destination) {
        // At 1500 pixels a second, a frame of 1/60 second moves the finger at most 25 pixels.
        finger = Vec2{MoveTowards({finger, 0}, {destination, 0}, kFingerPixelsPerSecond * seconds)};
        input.Push({Phase::Move, finger});
    }
    if (secondsLeft > 0) return;

    if (pressing) {
        // Lifts where the finger is now, which may be short of the destination if the time ran
        // out.
        input.Push({Phase::Up, finger});
        pressing = false;
        // Mostly short rests, for double taps, and some long enough to pay a pad.
        secondsLeft = random.Value() * random.Value() * kLongestRest;
    } else if (random.Value() < kPauseChance) {
        Runtime::Current().SetPaused(true);
        Runtime::Current().SetPaused(false);
    } else {
        Press();
    }
}

void Monkey::Press() {
    const bool drags = random.Value() < kDragChance;
    finger = !drags && random.Value() < kAimChance ? AnyButton() : AnyPoint();
    destination = drags ? AnyPoint() : finger;
    // A tap has no time left, so the next `Act` releases it.
    secondsLeft = drags ? random.Range(0.0f, kLongestDrag) : 0;
    pressing = true;
    PerRun<ui::PointerInput>().Push({Phase::Down, finger});
}

Vec2 Monkey::AnyPoint() { return Vec2{random.Value(), random.Value()} * Use<Device>().ScreenSize(); }

Vec2 Monkey::AnyButton() {
    const std::vector<Ref<ui::Button>> buttons = CurrentScene().FindAll<ui::Button>();
    return buttons.empty() ? AnyPoint() : ui::RectOf(random.Pick(buttons)->GetNode()).ScreenRect().Center();
}

} // namespace playtest
