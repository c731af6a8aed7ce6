#pragma once

#include <cstdint>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Strings.h"

namespace engine {

enum class OperatingSystem { Android, IOS, MacOS, Other };

/// A moment on the calendar.
struct CalendarTime {
    std::int64_t utcMilliseconds = 0; ///< Since 1970.
    int utcOffsetSeconds = 0; ///< Of the local time zone.
};

/// Lets a thread of its own, never the main one, wait on the calendar. Made before that thread starts, and ended after.
class CalendarSleeper {
public:
    virtual ~CalendarSleeper() = default;

    /// Holds the thread until the calendar reads `due` or `stop` is requested, and says whether the time came. A
    /// calendar set back meanwhile does not make the wait longer.
    virtual bool SleepUntil(CalendarTime due, std::stop_token stop) = 0;
};

/// The machine that the game runs on: Use<Device>().
class Device {
public:
    virtual ~Device() = default;

    /// Whose conventions the game follows. The desktop behaves as an Android phone.
    virtual OperatingSystem System() const { return OperatingSystem::Android; }
    virtual bool IsEditor() const { return false; }
    /// A description for people, such as "Linux 6.1".
    virtual std::string SystemName() const = 0;
    virtual std::string Model() const = 0;
    /// What its owner calls it.
    virtual std::string Name() const { return Model(); }
    /// The user's language as a lower-case tag, such as "en", "ko" or "zh-tw".
    virtual std::string Language() const = 0;
    /// May be called from any thread.
    virtual CalendarTime Now() const = 0;
    /// For one thread that is about to start. Main thread only.
    virtual std::unique_ptr<CalendarSleeper> NewSleeper() = 0;

    /// In pixels.
    virtual Vec2 ScreenSize() const = 0;
    /// The part of the screen clear of notches, in pixels from the bottom left.
    virtual Rect SafeArea() const { return {{0, 0}, ScreenSize()}; }
    /// The whole display's, in pixels.
    virtual Vec2 DisplaySize() const { return ScreenSize(); }
    /// Takes over the display, at the nearest resolution that it has.
    virtual void SetFullScreen(Vec2 resolution) = 0;

    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    /// One light tick, where there is anything to shake.
    virtual void HapticTick() = 0;
    virtual bool HasPermission(std::string_view permission) const = 0;
    virtual void RequestPermission(std::string_view permission) = 0;
    /// Opens an https address in the user's browser; anything else is refused.
    bool OpenUrl(const std::string& url) { return text::IsHttps(url) && OpenInBrowser(url); }

protected:
    /// Hands an address that has passed the check to the browser.
    virtual bool OpenInBrowser(const std::string& url) = 0;
};

} // namespace engine
