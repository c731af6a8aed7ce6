#pragma once

#include <string>

namespace platform {

/// Hands an address to the desktop's opener, xdg-open, and says whether the page was opened: an opener that is
/// missing, or that reports a failure within a moment, has not opened it. One still at work by then has found a
/// browser, and is left to finish. The caller waits for that moment, a second and a half at most.
bool OpenInDesktopBrowser(const std::string& url);

} // namespace platform
