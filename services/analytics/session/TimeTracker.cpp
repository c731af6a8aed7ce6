/*
 * Adds a second of play to the shared record about once a second and has it saved. The constructor
 * counts and saves once, then starts a thread that runs Track, which sleeps, counts and posts
 * saves to the main thread.
 */
#include "services/analytics/session/TimeTracker.h"

#include <cmath>

#include "engine/core/PerRun.h"

using namespace engine;

namespace Tamberlo::Analytics::Session {
namespace {

constexpr std::int64_t kTickMilliseconds = 1000;

/// A second after the moment.
CalendarTime Later(CalendarTime moment) {
    moment.utcMilliseconds += kTickMilliseconds;
    return moment;
}

bool IsTimedOut(DateTime earlier, DateTime now) {
    // The absolute value also catches a clock set back. The limit is 300 seconds: a gap of 300
    // continues the session, 301 does not.
    return std::abs(now.SecondsSince(earlier)) > TimeTracker::SessionTimeoutMinutes * 60;
}

} // namespace

TimeTracker::TimeTracker(SessionData& record, std::mutex& lock)
    : _sessionData(record),
      _lock(lock),
      _device(Use<Device>()),
      _sleeper(_device.NewSleeper()),
      _mainThread(Runtime::Current().MainThread()) {
    const CalendarTime start = _device.Now();
    // Set before Count, which would otherwise measure the gap from a default time.
    _lastCheckedTime = DateTime::Local(start);
    Count(start);
    Save();
    // The first sleep is measured from here, so a thread that is slow to start counts no later.
    _trackingThread = std::jthread([this, due = Later(start)](const std::stop_token& stop) { Track(stop, due); });
}

void TimeTracker::Stop() {
    _trackingThread.request_stop();
    // The thread sleeps on _sleeper, so it must end before the reset. The joinable test lets the
    // destructor call Stop again after Quit.
    if (_trackingThread.joinable()) _trackingThread.join();
    _sleeper.reset();
}

bool TimeTracker::ShouldStartNewSession(const SessionData& record, DateTime now) {
    return IsTimedOut(record.LastSessionEndTimeDateTime(), now);
}

void TimeTracker::Track(const std::stop_token& stop, CalendarTime due) {
    while (_sleeper->SleepUntil(due, stop)) {
        const CalendarTime now = _device.Now();
        // While paused, _lastCheckedTime stands still, so a pause of six minutes begins a new
        // session at the next count.
        if (!_isPaused) {
            Count(now);
            // At most one save waits at a time, so a stalled main thread gathers no queue.
            if (!_isSaveDue.exchange(true)) _mainThread.Post([this] { Save(); });
        }
        // Measured from the actual wake-up, so a late one counts a single second.
        due = Later(now);
    }
}

void TimeTracker::Save() {
    // Cleared before the copy, so a second counted after it can post another save.
    _isSaveDue = false;
    SessionData record;
    {
        const std::scoped_lock guard(_lock);
        record = _sessionData;
    }
    SessionFileManager::SaveSessionData(record, record.ElapsedTimeSpan());
}

void TimeTracker::Count(const CalendarTime& moment) {
    const DateTime now = DateTime::Local(moment);
    {
        const std::scoped_lock guard(_lock);
        if (IsTimedOut(_lastCheckedTime, now)) _sessionData.BeginSession(moment);
        // Comes before CountSecond, so the first second after midnight belongs to the new day. The
        // session count is left alone.
        _sessionData.TurnDay(now);
        _sessionData.CountSecond();
    }
    _lastCheckedTime = now;
}

} // namespace Tamberlo::Analytics::Session
