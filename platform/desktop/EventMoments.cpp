#include "platform/desktop/EventMoments.h"

#include <utility>

#include <SDL.h>
#include <SDL_syswm.h>

namespace platform {
namespace {

/// An event that seems to have waited longer than this was not stamped by a clock like ours.
constexpr std::int64_t kLongestWait = 1000;

/// `b` - `a` on clocks that wrap round.
std::int64_t Since(std::uint32_t a, std::uint32_t b) { return static_cast<std::int32_t>(b - a); }

} // namespace

void EventMoments::Heard(std::optional<std::uint32_t> server, std::uint32_t taken) {
    // SDL tells of each of the server's events just before what it makes of it, if anything.
    heard.reset();
    if (!server) return;
    const std::uint32_t serverMs = *server;
    const std::int64_t waited = Since(serverMs, taken);
    // No event is taken before it came, so the least wait is the nearest to the truth. A clock that has been set back
    // or restarted shows itself as a wait much longer than the least: it is learnt afresh.
    if (!behind || waited < *behind || waited > *behind + kLongestWait) behind = waited;
    heard = static_cast<std::uint32_t>(serverMs + *behind);
}

std::uint32_t EventMoments::Came(std::uint32_t stamped) {
    const std::optional<std::uint32_t> server = std::exchange(heard, std::nullopt);
    // What the server did not stamp, such as a move that SDL makes up as the pointer comes into the window, keeps
    // SDL's.
    if (!server) return stamped;
    std::uint32_t came = *server;
    if (Since(came, stamped) < 0 || Since(came, stamped) > kLongestWait) came = stamped;
    if (last && Since(*last, came) < 0) came = *last;
    last = came;
    return came;
}

std::optional<std::uint32_t> EventMoments::ServerTimeOf(const SDL_Event& event) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (event.type != SDL_SYSWMEVENT || !event.syswm.msg || event.syswm.msg->subsystem != SDL_SYSWM_X11) return {};
    const XEvent& x = event.syswm.msg->msg.x11.event;
    switch (x.type) {
        case ButtonPress:
        case ButtonRelease: return static_cast<std::uint32_t>(x.xbutton.time);
        case MotionNotify: return static_cast<std::uint32_t>(x.xmotion.time);
        case EnterNotify:
        case LeaveNotify: return static_cast<std::uint32_t>(x.xcrossing.time);
        default: return {};
    }
#else
    (void)event;
    return {};
#endif
}

} // namespace platform
