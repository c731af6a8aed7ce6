#pragma once

#include "engine/async/Task.h"
#include "services/analytics/session/SessionData.h"

namespace Tamberlo::Analytics::Session {

/// Counts and saves one second of play for every second of real time, starting at once. It ticks on the frame loop,
/// so the record needs no lock and a replay counts the same seconds.
class TimeTracker : public engine::Object {
public:
    /// A longer gap between two counted seconds begins a new session.
    static constexpr double SessionTimeoutMinutes = 5;

    /// The record must outlive the tracker.
    explicit TimeTracker(SessionData& record);

    void Pause() { _isPaused = true; }
    void Resume() { _isPaused = false; }
    void Stop() { StopAllTasks(); }

    static bool ShouldStartNewSession(const SessionData& record, DateTime now);

private:
    engine::Task Track();
    void Tick();

    SessionData& _sessionData;
    DateTime _lastCheckedTime = DateTime::Now();
    bool _isPaused = false;
};

} // namespace Tamberlo::Analytics::Session
