#pragma once

#include <cstdint>
#include <optional>

union SDL_Event;

namespace platform {

/// When a pointer event came, by the display server's own clock where it has one. SDL stamps an event as it takes it
/// from the server, and it takes them only between frames: in a slow window a press, a move and a release that came a
/// frame apart all bear the moment the frame ended, and a short drag walks nothing, or a frame too far. The server
/// stamps each as it happens, in milliseconds of a clock of its own; the least that any event was seen to wait before
/// it was taken tells that clock from ours.
class EventMoments {
public:
    /// An event of the server's, with the moment it bore if it is one of the pointer's, as it is taken at `taken`, in
    /// SDL's milliseconds. SDL tells of each just before the event that it makes of it.
    void Heard(std::optional<std::uint32_t> serverMs, std::uint32_t taken);
    /// In SDL's milliseconds, when the pointer event that SDL stamped `stamped` came: the moment of the server's event
    /// heard just before it, as our clock reads it, never before that of the last such event nor after SDL took it;
    /// `stamped` where the server stamped none.
    std::uint32_t Came(std::uint32_t stamped);

    /// The server's time of a press, release or move of the pointer that this system event carries.
    static std::optional<std::uint32_t> ServerTimeOf(const SDL_Event& event);

private:
    std::optional<std::uint32_t> heard;
    std::optional<std::int64_t> behind;
    std::optional<std::uint32_t> last;
};

} // namespace platform
