/*
 * Holds the rules of the session record: how spans become text and back, how a session or a day
 * begins, and how a second is counted. Spans are kept as text, so arithmetic goes through SpanOf
 * and SpanText. The file manager at the end loads and saves the record.
 */
#include "services/analytics/session/SessionData.h"

#include <boost/describe/class.hpp>

#include "engine/core/Strings.h"
#include "services/analytics/RandomId.h"
#include "services/analytics/RecordFile.h"

using namespace engine;

namespace Tamberlo::Analytics::Session {

BOOST_DESCRIBE_STRUCT(SessionData, (),
                      (sessionStartTime, elapsedTime, sessionCount, sessionId, todayPlayTime, totalPlayTime,
                       userTotalPlayTime, currentDate, lastSessionEndTime))

namespace {

constexpr RecordFile<SessionData> kFile{"session_data.json", "session data", LogLevel::Info};
constexpr TimeSpan kDay = 86'400;
constexpr std::string_view kClockPattern = "HH:mm:ss";

// The clock part is the remainder of a day, formatted as a time of day. 90061 seconds are one day
// and 3661 seconds, giving "1.01:01:01"; 3661 alone gives "01:01:01".
std::string SpanText(TimeSpan span) {
    const std::string clock = DateTime().AddSeconds(static_cast<double>(span % kDay)).ToString(kClockPattern);
    return span < kDay ? clock : fmt::format("{}.{}", span / kDay, clock);
}

TimeSpan SpanOf(std::string_view text) {
    std::optional<std::uint32_t> days = 0;
    // A dot before the first colon ends a day count; a later one starts a fraction, which is cut
    // off below. Without any dot the test is false, and the days stay 0.
    if (const std::size_t dot = text.find('.'); dot < text.find(':')) {
        days = text::Parse<std::uint32_t>(text.substr(0, dot));
        text.remove_prefix(dot + 1);
    }
    const auto clock = DateTime::ParseExact(text.substr(0, text.find('.')), kClockPattern);
    // Both parts must parse, so "x.01:00:00" gives 0 and not 3600.
    return days && clock ? *days * kDay + static_cast<TimeSpan>(clock->SecondsSince({})) : 0;
}

} // namespace

// sessionCount stays 0, because BeginSession counts the first session.
SessionData SessionData::CreatedAt(DateTime now) {
    return {.sessionStartTime = now.ToRoundTrip(),
            .elapsedTime = SpanText(0),
            .sessionId = RandomId(),
            .todayPlayTime = SpanText(0),
            .totalPlayTime = SpanText(0),
            .userTotalPlayTime = SpanText(0),
            .currentDate = now.ToString(DateTime::kDayPattern),
            .lastSessionEndTime = now.ToRoundTrip()};
}

DateTime SessionData::SessionStartTimeDateTime() const {
    return DateTime::ParseRoundTrip(sessionStartTime).value_or(DateTime());
}
DateTime SessionData::LastSessionEndTimeDateTime() const {
    return DateTime::ParseRoundTrip(lastSessionEndTime).value_or(DateTime());
}

TimeSpan SessionData::ElapsedTimeSpan() const { return SpanOf(elapsedTime); }
TimeSpan SessionData::TodayPlayTimeSpan() const { return SpanOf(todayPlayTime); }
TimeSpan SessionData::TotalPlayTimeSpan() const { return SpanOf(totalPlayTime); }
TimeSpan SessionData::UserTotalPlayTimeSpan() const { return SpanOf(userTotalPlayTime); }

void SessionData::BeginSession(const CalendarTime& moment) {
    sessionStartTime = DateTime::Local(moment).ToRoundTrip(moment.utcOffsetSeconds);
    elapsedTime = SpanText(0);
    // Stops at the largest int, since signed overflow is undefined.
    if (sessionCount < std::numeric_limits<int>::max()) ++sessionCount;
}

bool SessionData::TurnDay(DateTime now) {
    const std::string today = now.ToString(DateTime::kDayPattern);
    // Any other day counts, also an earlier one after the clock was set back.
    if (currentDate == today) return false;
    currentDate = today;
    todayPlayTime = SpanText(0);
    return true;
}

// "23:59:59" becomes "1.00:00:00". Text that does not parse reads as 0, so it restarts at one
// second.
void SessionData::CountSecond() {
    for (std::string* span : {&elapsedTime, &todayPlayTime, &totalPlayTime, &userTotalPlayTime}) {
        *span = SpanText(SpanOf(*span) + 1);
    }
}

std::optional<SessionData> SessionFileManager::LoadSessionData() { return kFile.Load(); }

void SessionFileManager::SaveSessionData(SessionData& record, TimeSpan sessionDuration) {
    // Overwrites the caller's record too, which is why it is not taken as const.
    record.elapsedTime = SpanText(sessionDuration);
    kFile.Save(record);
}

} // namespace Tamberlo::Analytics::Session
