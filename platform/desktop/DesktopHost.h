#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/ui/PointerInput.h"
#include "platform/desktop/EventMoments.h"

union SDL_Event;

namespace platform {

class DesktopDevice;
class Window;

/// Runs a game in a window. The mouse is a finger; minimising pauses; closing, SIGINT and SIGTERM pause and then quit.
class DesktopHost {
public:
    /// Provides the run's Device and graphics.
    DesktopHost(engine::Runtime& runtime, std::shared_ptr<Window> window);

    /// Steps and draws frames until the window is closed or the game asks to quit.
    engine::QuitRequest Run();

private:
    using WallClock = std::chrono::steady_clock;

    /// Handles events as they come until then.
    void WaitFor(WallClock::time_point until);
    /// Gives the frame that begins the pointer events that came since the last, each with its age.
    void HandOverPointers();
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandlePointer(const SDL_Event& event);
    void SetPaused(bool on);

    engine::Runtime& runtime;
    std::shared_ptr<Window> window;
    std::shared_ptr<DesktopDevice> device;
    /// With the moment each came, in the milliseconds of the event timestamps.
    std::vector<std::pair<engine::ui::PointerEvent, std::uint32_t>> pointers;
    EventMoments moments;
    bool paused = false;
    bool closed = false;
};

} // namespace platform
