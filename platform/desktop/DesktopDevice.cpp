/*
 * Answers the engine's questions about the machine: names from uname, the language from SDL, the
 * time from the system clock, and sizes from the shared window. These are read afresh at each
 * call, while the target frame rate is kept as state. A sleeper reads the clock through the device
 * that made it, so the device must outlive it.
 */
#include "platform/desktop/DesktopDevice.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <mutex>

#include <SDL.h>
#include <sys/utsname.h>

#include "platform/desktop/Browser.h"
#include "platform/desktop/Window.h"

using namespace engine;

namespace platform {
namespace {

utsname Kernel() {
    utsname kernel{};
    uname(&kernel);
    return kernel;
}

} // namespace

std::string DesktopDevice::SystemName() const {
    const utsname kernel = Kernel();
    return std::string(kernel.sysname) + " " + kernel.release;
}

std::string DesktopDevice::Model() const { return std::string("Desktop ") + Kernel().machine; }

std::string DesktopDevice::Language() const {
    // SDL allocates the list and the caller frees it. Its first entry is the one the user prefers
    // most.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
    if (!locale || !locale->language) return "en";
    const std::string language = locale->language;
    const std::string_view country = locale->country ? locale->country : "";
    // Chinese alone is told apart by country: zh with TW or HK gives zh-tw, and zh with CN or no
    // country gives zh-cn. For others the country is dropped, so pt with BR gives pt.
    if (language == "zh") return country == "TW" || country == "HK" ? "zh-tw" : "zh-cn";
    return language == "C" || language == "POSIX" ? "en" : language;
}

CalendarTime DesktopDevice::Now() const {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is in seconds east of UTC, 3600 for one hour ahead, and is the one in force at
    // this moment, daylight saving included.
    return {duration_cast<milliseconds>(now.time_since_epoch()).count(), static_cast<int>(local.tm_gmtoff)};
}

std::unique_ptr<CalendarSleeper> DesktopDevice::NewSleeper() {
    class Sleeper : public CalendarSleeper {
    public:
        explicit Sleeper(const DesktopDevice& device) : device(device) {}

        // Returns true once the time has come and false if a stop was requested. A time already
        // past gives a wait of zero.
        bool SleepUntil(CalendarTime due, std::stop_token stop) override {
            // Measured once and then slept on the steady clock, which nobody sets.
            const std::int64_t left = due.utcMilliseconds - device.Now().utcMilliseconds;
            std::unique_lock lock(mutex);
            // The predicate never holds, so a spurious wake-up goes back to waiting: the time
            // limit or the stop token ends the sleep.
            stopped.wait_for(lock, stop, std::chrono::milliseconds(std::max<std::int64_t>(0, left)),
                             [] { return false; });
            return !stop.stop_requested();
        }

    private:
        const DesktopDevice& device;
        std::mutex mutex;
        // std::condition_variable has no wait that takes a stop token; this kind does.
        std::condition_variable_any stopped;
    };
    return std::make_unique<Sleeper>(*this);
}

Vec2 DesktopDevice::ScreenSize() const { return window->PixelSize(); }

Vec2 DesktopDevice::DisplaySize() const { return window->DisplaySize(); }

void DesktopDevice::SetFullScreen(Vec2 resolution) { window->SetFullScreen(resolution); }

void DesktopDevice::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
}

bool DesktopDevice::OpenInBrowser(const std::string& url) { return OpenInDesktopBrowser(url); }

} // namespace platform
