#include "services/analytics/session/TimeTracker.h"

#include <cmath>

#include "engine/async/Wait.h"
#include "engine/core/Clock.h"

using namespace engine;

namespace Tamberlo::Analytics::Session {
namespace {

bool IsTimedOut(DateTime earlier, DateTime now) {
    return std::abs(now.SecondsSince(earlier)) > TimeTracker::SessionTimeoutMinutes * 60;
}

} // namespace

TimeTracker::TimeTracker(SessionData& record) : _sessionData(record) { Track(); }

bool TimeTracker::ShouldStartNewSession(const SessionData& record, DateTime now) {
    return IsTimedOut(record.LastSessionEndTimeDateTime(), now);
}

Task TimeTracker::Track() {
    for (double due = RealTime() + 1;; ++due) {
        if (!_isPaused) Tick();
        co_await RealDelay(static_cast<float>(due - RealTime()));
    }
}

void TimeTracker::Tick() {
    const DateTime now = DateTime::Now();
    if (IsTimedOut(_lastCheckedTime, now)) _sessionData.BeginSession(now);
    _sessionData.TurnDay(now);
    _sessionData.CountSecond();
    SessionFileManager::SaveSessionData(_sessionData, _sessionData.ElapsedTimeSpan());
    _lastCheckedTime = now;
}

} // namespace Tamberlo::Analytics::Session
