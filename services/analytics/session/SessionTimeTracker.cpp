/*
 * Opens the day's next session and gives the rest of the program access to its times and counts.
 * Initialize builds one per-run Tracking, which loads or creates the record and starts the
 * TimeTracker on it. The getters read from a copy taken under the lock, as the tracker's thread
 * changes the record meanwhile. Quit ends the counting and writes the end time.
 */
#include "services/analytics/session/SessionTimeTracker.h"

#include <stdexcept>

#include "engine/core/PerRun.h"
#include "services/analytics/session/TimeTracker.h"

using namespace engine;

namespace Tamberlo::Analytics::Session {
namespace {

SessionData OpenSession() {
    const CalendarTime moment = Use<Device>().Now();
    const DateTime now = DateTime::Local(moment);
    std::optional<SessionData> record = SessionFileManager::LoadSessionData();
    if (!record) record = SessionData::CreatedAt(now);
    // The reset must come before BeginSession, which adds one: a count of 4 from yesterday becomes
    // 0, then 1, while on the same day it becomes 5.
    if (record->TurnDay(now)) record->sessionCount = 0;
    record->BeginSession(moment);
    return *record;
}

// The member order matters. The tracker uses the record and the lock from its constructor on, and
// as the last member it is destroyed first, which ends its thread while both still exist.
struct Tracking {
    SessionData _sessionData = OpenSession();
    /// Guards the record, which the tracker's thread counts in.
    std::mutex _lock;
    TimeTracker _timeTracker{_sessionData, _lock};

    SessionData Copy() {
        const std::scoped_lock guard(_lock);
        return _sessionData;
    }
};

SessionData Record() {
    // Find gives null before Initialize instead of creating a Tracking, so a getter never starts a
    // session by accident.
    Tracking* tracking = Find<Tracking>();
    if (!tracking) throw std::logic_error("SessionTimeTracker instance has not been initialized.");
    return tracking->Copy();
}

} // namespace

void SessionTimeTracker::Initialize() { PerRun<Tracking>(); }

bool SessionTimeTracker::IsInitialized() { return Find<Tracking>() != nullptr; }

void SessionTimeTracker::Pause() {
    if (Tracking* tracking = Find<Tracking>()) tracking->_timeTracker.Pause();
}

void SessionTimeTracker::Resume() {
    if (Tracking* tracking = Find<Tracking>()) tracking->_timeTracker.Resume();
}

void SessionTimeTracker::Quit() {
    Tracking* tracking = Find<Tracking>();
    if (!tracking) return;
    // Ends the thread first, so no second is counted after the end time is set.
    tracking->_timeTracker.Stop();
    {
        const std::scoped_lock guard(tracking->_lock);
        tracking->_sessionData.LastSessionEndTimeDateTime(DateTime::Now());
    }
    // Called outside the block above because Save takes the same mutex, which cannot be locked
    // twice by one thread.
    tracking->_timeTracker.Save();
}

int SessionTimeTracker::GetSessionCount() { return Record().sessionCount; }
double SessionTimeTracker::GetTotalPlayTimeSeconds() { return static_cast<double>(Record().TotalPlayTimeSpan()); }
double SessionTimeTracker::GetUserTotalPlayTimeSeconds() {
    return static_cast<double>(Record().UserTotalPlayTimeSpan());
}
double SessionTimeTracker::GetTodayPlayTimeSeconds() { return static_cast<double>(Record().TodayPlayTimeSpan()); }
double SessionTimeTracker::GetElapsedTimeSeconds() { return static_cast<double>(Record().ElapsedTimeSpan()); }
DateTime SessionTimeTracker::GetSessionStartTimeDateTime() { return Record().SessionStartTimeDateTime(); }

} // namespace Tamberlo::Analytics::Session
