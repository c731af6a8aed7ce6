/*
 * Opens SDL windows with an OpenGL ES 3.0 context, on screen or hidden. Open and Offscreen first
 * set hints, which SDL reads as it starts, then construct the Window, whose Video member starts
 * the video subsystem, and then call Create. The members are released in reverse order: context,
 * window, video subsystem.
 */
#include "platform/desktop/Window.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "platform/desktop/QuietStderr.h"
#include "platform/desktop/Surface.h"

using namespace engine;

namespace platform {
namespace {

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + " (" + SDL_GetError() + ")"); }

// Takes 92% of the display's usable height, but at most 960, in a 9:16 shape. A usable height of
// 1000 gives 517.5 by 920; 1080 would give 993.6 and is cut to 540 by 960.
Vec2 PortraitSize() {
    constexpr float kTallest = 960;
    constexpr float kShareOfDisplay = 0.92f;
    SDL_Rect display{};
    const bool known = SDL_GetDisplayUsableBounds(0, &display) == 0;
    const float height = known ? std::min(kTallest, static_cast<float>(display.h) * kShareOfDisplay) : kTallest;
    return {height * 9 / 16, height};
}

} // namespace

Window::Video::Video() {
    // Throwing from the constructor means the destructor does not run, so a failed start is not
    // paired with a quit.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

std::shared_ptr<Window> Window::Open(const char* title, Vec2 size) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Through GLX, a missing driver ends the process from inside Xlib.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Stderr comes back when this returns or throws, so a caller can still report the failure
    // there.
    const QuietStderr quiet;
    auto opened = std::make_shared<Window>(Window::Kind::OnScreen);
    // Without a display SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        throw std::runtime_error("There is no display to open a window on");
    }
    opened->Create(title, size == Vec2{0} ? PortraitSize() : size);
    // Applies to the current context, so it must follow Create.
    SDL_GL_SetSwapInterval(1);
    return opened;
}

std::shared_ptr<Window> Window::Offscreen() {
    // The override priority wins over a driver chosen in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    auto opened = std::make_shared<Window>(Window::Kind::Offscreen);
    opened->Create("", {16, 16});
    return opened;
}

// The attributes must be set before the window is created, as they decide which pixel format it
// gets.
void Window::Create(const char* title, Vec2 size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Uint32 flags =
        SDL_WINDOW_OPENGL | (IsOffscreen() ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Window* created = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Truncate(size.x),
                                           Truncate(size.y), flags);
    if (!created) Fail("Cannot open a window with OpenGL ES 3.0");
    // Owned before the context is tried, so the window is destroyed if that fails.
    window = {created, SDL_DestroyWindow};
    SDL_GLContext current = SDL_GL_CreateContext(created);
    if (!current) Fail("The graphics driver does not offer OpenGL ES 3.0");
    context = {current, SDL_GL_DeleteContext};
}

// At least 1 each way, so that a caller can divide by the size.
Vec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

Vec2 Window::PointSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

Vec2 Window::DisplaySize() const {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode) != 0) return PixelSize();
    return {mode.w, mode.h};
}

void Window::SetFullScreen(Vec2 resolution) {
    // The format and refresh rate stay zero, which leaves their choice to SDL. The mode is set
    // first, so that the switch to full screen already uses it.
    const SDL_DisplayMode mode{.w = static_cast<int>(resolution.x), .h = static_cast<int>(resolution.y)};
    SDL_SetWindowDisplayMode(window.get(), &mode);
    SDL_SetWindowFullscreen(window.get(), SDL_WINDOW_FULLSCREEN);
}

// The surface only borrows the icon's pixels and is freed at the end of this statement; SDL keeps
// a copy of its own.
void Window::SetIcon(const Bitmap& icon) { SDL_SetWindowIcon(window.get(), SurfaceOver(icon).get()); }

void Window::Swap() { SDL_GL_SwapWindow(window.get()); }

void ShowFarewell(const std::string& title, const std::string& message) {
    // Needs no video subsystem, and gives up at once without a display.
    const QuietStderr quiet;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

} // namespace platform
