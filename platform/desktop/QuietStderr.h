#pragma once

namespace platform {

/// Swallows what is written to stderr while it lives. System libraries complain there at length as they probe for
/// devices, which would bury the game's own one line.
class QuietStderr {
public:
    QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;
    ~QuietStderr();

private:
    int original;
};

} // namespace platform
