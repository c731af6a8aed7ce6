#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

struct SDL_Window;

namespace platform {

/// A window with a current OpenGL ES 3.0 context. Opening one raises an exception, in words for the user, when there is
/// no display or no such context.
class Window {
    enum class Kind { OnScreen, Offscreen };

public:
    explicit Window(Kind kind) : kind(kind) {}

    /// At that size in points; with a zero size, as tall as suits the display, in portrait.
    static std::shared_ptr<Window> Open(const char* title, engine::Vec2 size);
    /// A context with nothing on screen. It needs no display.
    static std::shared_ptr<Window> Offscreen();

    bool IsOffscreen() const { return kind == Kind::Offscreen; }
    engine::Vec2 PixelSize() const;
    /// The size in the units of mouse events, which differ from pixels on a dense display.
    engine::Vec2 PointSize() const;
    /// Of the display that the window is on.
    engine::Vec2 DisplaySize() const;
    void SetFullScreen(engine::Vec2 resolution);
    void SetIcon(const engine::Bitmap& icon);
    void Swap();

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    void Create(const char* title, engine::Vec2 size);

    Kind kind;
    Video video;
    std::shared_ptr<SDL_Window> window;
    std::shared_ptr<void> context;
};

/// Shows a message that ends the game in a box on the desktop, for a player who started it from a menu and sees no
/// terminal, and waits until the box is closed. Shows nothing when there is no display.
void ShowFarewell(const std::string& title, const std::string& message);

} // namespace platform
