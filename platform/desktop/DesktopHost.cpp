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
using WallClock = std::chrono::steady_clock;

constexpr int kMouse = 0;

/// `place` is in fractions of the window from its top left.
void PushPointer(const Window& window, Phase phase, Vec2 place, int id) {
    PerRun<ui::PointerInput>().Push({phase, Vec2{place.x, 1 - place.y} * window.PixelSize(), id});
}

} // namespace

DesktopHost::DesktopHost(Runtime& runtime, std::shared_ptr<Window> openWindow)
    : runtime(runtime), window(std::move(openWindow)), device(std::make_shared<DesktopDevice>(window)) {
    Provide<Device>(device);
    ProvideGraphics(window);
    runtime.onDraw.Subscribe(DrawAndPresent);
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

        runtime.Step(elapsed.count());
        // A display that waits for its own refresh has used the time up already.
        nextFrame =
            std::max(nextFrame + std::chrono::nanoseconds(std::chrono::seconds(1)) / device->TargetFrameRate(), now);
        std::this_thread::sleep_until(nextFrame);
    }
    return *runtime.QuitRequested();
}

void DesktopHost::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closed = true; break;
        case SDL_WINDOWEVENT: HandleWindow(event); break;
        default: HandlePointer(event); break;
    }
}

void DesktopHost::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: SetPaused(false); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            PerRun<ui::PointerInput>().Push({Phase::Cancel, PerRun<ui::PointerInput>().Position(), kMouse});
            break;
        default: break;
    }
}

void DesktopHost::HandlePointer(const SDL_Event& event) {
    const auto mouse = [this](Phase phase, int x, int y) {
        PushPointer(*window, phase, Vec2{x, y} / window->PointSize(), kMouse);
    };
    const auto finger = [&](Phase phase) {
        constexpr SDL_FingerID kFingerIds = 0xFFFFFF;
        PushPointer(*window, phase, {event.tfinger.x, event.tfinger.y},
                    1 + static_cast<int>(event.tfinger.fingerId & kFingerIds));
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
