#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Device.h"
#include "services/util/text/DateTime.h"

namespace Tamberlo::Analytics::Session {

/// Whole seconds.
using TimeSpan = std::int64_t;

/// The content of "session_data.json". Spans are stored as [d.]hh:mm:ss; one that does not parse reads as zero.
struct SessionData {
    std::string sessionStartTime;
    std::string elapsedTime;
    int sessionCount = 0;
    std::string sessionId;
    std::string todayPlayTime;
    std::string totalPlayTime;
    std::string userTotalPlayTime;
    /// The day that `todayPlayTime` belongs to.
    std::string currentDate;
    std::string lastSessionEndTime;

    static SessionData CreatedAt(DateTime now);

    DateTime SessionStartTimeDateTime() const;
    void SessionStartTimeDateTime(DateTime time) { sessionStartTime = time.ToRoundTrip(); }
    DateTime LastSessionEndTimeDateTime() const;
    void LastSessionEndTimeDateTime(DateTime time) { lastSessionEndTime = time.ToRoundTrip(); }
    TimeSpan ElapsedTimeSpan() const;
    TimeSpan TodayPlayTimeSpan() const;
    TimeSpan TotalPlayTimeSpan() const;
    TimeSpan UserTotalPlayTimeSpan() const;
    const std::string& SessionIdGuid() const { return sessionId; }

    /// Asks nothing of the run, so the tracker's thread may call it, as it may the two below.
    void BeginSession(const engine::CalendarTime& moment);
    /// Starts today's play time afresh if `now` is on another day than `currentDate`, and says whether it was.
    bool TurnDay(DateTime now);
    /// Adds one second to the session and to the three play times.
    void CountSecond();
};

namespace SessionFileManager {

/// Nothing when the file is missing or unreadable.
std::optional<SessionData> LoadSessionData();
void SaveSessionData(SessionData& record, TimeSpan sessionDuration);

} // namespace SessionFileManager
} // namespace Tamberlo::Analytics::Session
