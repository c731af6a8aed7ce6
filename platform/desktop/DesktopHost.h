#pragma once

#include <memory>

#include "engine/core/Runtime.h"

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
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandlePointer(const SDL_Event& event);
    void SetPaused(bool on);

    engine::Runtime& runtime;
    std::shared_ptr<Window> window;
    std::shared_ptr<DesktopDevice> device;
    bool paused = false;
    bool closed = false;
};

} // namespace platform
