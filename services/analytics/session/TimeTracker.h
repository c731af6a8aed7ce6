#pragma once

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/core/Runtime.h"
#include "services/analytics/session/SessionData.h"

namespace Tamberlo::Analytics::Session {

/// Counts one second of play for every second of the wall clock, on a thread of its own, so that a slow or stalled
/// frame costs no play time. The thread shares only the record, under `lock`; it hands each save to the main thread,
/// which alone writes files.
class TimeTracker {
public:
    /// A longer gap between two counted seconds begins a new session.
    static constexpr double SessionTimeoutMinutes = 5;

    /// Counts and saves the first second at once. The record and the lock must outlive the tracker.
    TimeTracker(SessionData& record, std::mutex& lock);
    ~TimeTracker() { Stop(); }

    void Pause() { _isPaused = true; }
    void Resume() { _isPaused = false; }
    /// Returns once the thread has ended.
    void Stop();
    /// Writes the file. Main thread only.
    void Save();

    static bool ShouldStartNewSession(const SessionData& record, DateTime now);

private:
    void Track(const std::stop_token& stop, engine::CalendarTime due);
    void Count(const engine::CalendarTime& moment);

    SessionData& _sessionData;
    std::mutex& _lock;
    engine::Device& _device;
    std::unique_ptr<engine::CalendarSleeper> _sleeper;
    engine::Mailbox _mainThread;
    /// The thread's own, once it runs.
    DateTime _lastCheckedTime;
    std::atomic<bool> _isPaused = false;
    /// A save has been handed to the main thread and has not run yet.
    std::atomic<bool> _isSaveDue = false;
    std::jthread _trackingThread;
};

} // namespace Tamberlo::Analytics::Session
