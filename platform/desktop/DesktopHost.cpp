#include "platform/desktop/DesktopHost.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include <SDL.h>

#include "engine/render/Renderer.h"
#include "engine/ui/PointerInput.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/Graphics.h"
#include "platform/desktop/Window.h"

using namespace engine;

namespace platform {
namespace {

using Phase = ui::PointerEvent::Phase;

constexpr int kMouse = 0;

} // namespace

DesktopHost::DesktopHost(Runtime& runtime, std::shared_ptr<Window> openWindow)
    : runtime(runtime), window(std::move(openWindow)), device(std::make_shared<DesktopDevice>(window)) {
    Provide<Device>(device);
    ProvideGraphics(window);
    runtime.onDraw.Subscribe(DrawAndPresent);
    // The display server's own events, for the moments it stamps them with.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

QuitRequest DesktopHost::Run() {
    constexpr int kPausedWaitMilliseconds = 250;
    auto lastFrame = WallClock::now();
    auto nextFrame = lastFrame;
    while (!runtime.QuitRequested()) {
        if (paused) SDL_WaitEventTimeout(nullptr, kPausedWaitMilliseconds);
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        if (closed) {
            SetPaused(true);
            return {};
        }
        const auto now = WallClock::now();
        const std::chrono::duration<float> elapsed = now - std::exchange(lastFrame, now);
        if (paused) continue;

        HandOverPointers();
        runtime.Step(elapsed.count());
        // A display that waits for its own refresh has used the time up already.
        nextFrame =
            std::max(nextFrame + std::chrono::nanoseconds(std::chrono::seconds(1)) / device->TargetFrameRate(), now);
        WaitFor(nextFrame);
    }
    return *runtime.QuitRequested();
}

void DesktopHost::WaitFor(WallClock::time_point until) {
    // Events are taken as they come rather than all at once when the frame begins: each is stamped with the moment
    // it came, and a drag walks for as long as it was held, however the frames fall.
    for (SDL_Event event;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - WallClock::now()).count();
        if (left <= 0 || closed) break;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(left))) Handle(event);
    }
    std::this_thread::sleep_until(until);
}

void DesktopHost::HandOverPointers() {
    const Uint32 now = SDL_GetTicks();
    for (auto [event, came] : std::exchange(pointers, {})) {
        event.age = static_cast<float>(now - came) / 1000;
        PerRun<ui::PointerInput>().Push(event);
    }
}

void DesktopHost::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closed = true; break;
        case SDL_WINDOWEVENT: HandleWindow(event); break;
        case SDL_SYSWMEVENT: moments.Heard(EventMoments::ServerTimeOf(event), SDL_GetTicks()); break;
        default: HandlePointer(event); break;
    }
}

void DesktopHost::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: SetPaused(false); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Handed over with the pointer's own events, after those that came before it.
            pointers.push_back(
                {{Phase::Cancel, PerRun<ui::PointerInput>().Position(), kMouse}, event.common.timestamp});
            break;
        default: break;
    }
}

void DesktopHost::HandlePointer(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: break;
        default: return;
    }
    // Each takes the moment of the server's event that it was made of, whether or not it is used.
    const std::uint32_t came = moments.Came(event.common.timestamp);
    // `place` is in fractions of the window from its top left.
    const auto push = [&](Phase phase, Vec2 place, int id) {
        pointers.push_back({{phase, Vec2{place.x, 1 - place.y} * window->PixelSize(), id}, came});
    };
    const auto mouse = [&](Phase phase, int x, int y) { push(phase, Vec2{x, y} / window->PointSize(), kMouse); };
    const auto finger = [&](Phase phase) {
        constexpr SDL_FingerID kFingerIds = 0xFFFFFF;
        push(phase, {event.tfinger.x, event.tfinger.y}, 1 + static_cast<int>(event.tfinger.fingerId & kFingerIds));
    };
    switch (event.type) {
        case SDL_MOUSEMOTION: mouse(Phase::Move, event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            mouse(event.button.state == SDL_PRESSED ? Phase::Down : Phase::Up, event.button.x, event.button.y);
            break;
        case SDL_FINGERDOWN: finger(Phase::Down); break;
        case SDL_FINGERMOTION: finger(Phase::Move); break;
        case SDL_FINGERUP: finger(Phase::Up); break;
        default: break;
    }
}

void DesktopHost::SetPaused(bool on) {
    if (std::exchange(paused, on) != on) runtime.SetPaused(on);
}

} // namespace platform
