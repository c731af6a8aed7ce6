#pragma once

#include <memory>

namespace platform {

class Window;

/// Lets the current run draw in a window.
void ProvideGraphics(std::shared_ptr<Window> window);
/// Lets the current run draw with no window, unless it can draw already. Its Device gives the size of the screen.
void ProvideOffscreenGraphics();

} // namespace platform
