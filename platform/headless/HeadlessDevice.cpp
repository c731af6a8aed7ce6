/*
 * Moves a make-believe calendar in step with the threads that sleep on it. One mutex guards the
 * counts and due times, and one condition variable serves both sides: sleepers wait for the time,
 * AdvanceCalendar for the sleepers. A thread whose own sleeper is awake must not call
 * AdvanceCalendar, which would wait for it forever.
 */
#include "platform/headless/HeadlessDevice.h"

using namespace engine;

namespace platform {

class HeadlessDevice::Sleeper : public CalendarSleeper {
public:
    explicit Sleeper(HeadlessDevice& device) : device(device) {
        const std::scoped_lock lock(device.sleepers);
        ++device.awake;
    }

    ~Sleeper() override {
        const std::scoped_lock lock(device.sleepers);
        --device.awake;
        device.calendarMoved.notify_all();
    }

    bool SleepUntil(CalendarTime due, std::stop_token stop) override {
        std::unique_lock lock(device.sleepers);
        --device.awake;
        // The iterator stays valid while others come and go, and erases just this entry even when
        // several threads are due at the same time.
        const auto wakeTime = device.wakeTimes.insert(due.utcMilliseconds * 1000);
        // A move of the calendar may be waiting for this thread to be asleep.
        device.calendarMoved.notify_all();
        const bool came = device.calendarMoved.wait(lock, stop, [&] { return device.utcMicroseconds >= *wakeTime; });
        device.wakeTimes.erase(wakeTime);
        ++device.awake;
        return came && !stop.stop_requested();
    }

private:
    HeadlessDevice& device;
};

void HeadlessDevice::AdvanceCalendar(double seconds) {
    std::unique_lock lock(sleepers);
    utcMicroseconds += static_cast<std::int64_t>(seconds * 1e6);
    calendarMoved.notify_all();
    calendarMoved.wait(lock, [this] { return IsEveryoneAsleep(); });
}

// A count of zero is not enough: a thread that is due but has yet to wake still counts as asleep,
// and only its due time gives it away.
bool HeadlessDevice::IsEveryoneAsleep() const {
    return awake == 0 && (wakeTimes.empty() || *wakeTimes.begin() > utcMicroseconds);
}

std::unique_ptr<CalendarSleeper> HeadlessDevice::NewSleeper() { return std::make_unique<Sleeper>(*this); }

bool HeadlessDevice::OpenInBrowser(const std::string& url) {
    if (hasBrowser) openedUrls.push_back(url);
    return hasBrowser;
}

} // namespace platform
