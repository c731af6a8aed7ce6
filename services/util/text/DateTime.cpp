/*
 * Keeps a local calendar reading as one count of milliseconds since the start of the year 1 and
 * converts it to and from text. Parsing walks the pattern run by run, fills a Fields value and
 * lets Combine check it and turn it into the count; formatting goes the other way through Split.
 * The count must not be negative, because Split relies on plain division and remainder. It carries
 * no time zone, so an offset is applied as a shift of seconds or written as a suffix.
 */
#include "services/util/text/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/Device.h"
#include "engine/core/PerRun.h"

using namespace engine;

namespace Tamberlo {
namespace {

constexpr std::int64_t kDay = 86'400'000;
constexpr std::chrono::sys_days kFirstDay{std::chrono::year{1} / 1 / 1};
// The 719162 days from the start of year 1 to 1970, in milliseconds; adding it moves a Unix time
// onto this scale.
constexpr std::int64_t kUnixEpoch = -kFirstDay.time_since_epoch().count() * kDay;

struct Fields {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    /// The field that a pattern letter names, or null.
    int* Of(char letter) {
        switch (letter) {
            case 'y': return &year;
            case 'M': return &month;
            case 'd': return &day;
            case 'H':
            case 'h': return &hour;
            case 'm': return &minute;
            case 's': return &second;
            default: return nullptr;
        }
    }
};

Fields Split(std::int64_t milliseconds) {
    const std::chrono::year_month_day date{kFirstDay + std::chrono::days{milliseconds / kDay}};
    // The remainder is below 86400000 and fits an int. For 09:10:57.123 it is 33057123, which
    // gives 9, then 550 % 60 = 10, 33057 % 60 = 57 and 123.
    const int time = static_cast<int>(milliseconds % kDay);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            time / 3'600'000,
            time / 60'000 % 60,
            time / 1000 % 60,
            time % 1000};
}

std::optional<std::int64_t> Combine(const Fields& f) {
    const auto date = std::chrono::year{f.year} / f.month / f.day;
    // ok() turns down days such as 30 February.
    if (f.year < 1 || !date.ok() || f.hour > 23 || f.minute > 59 || f.second > 59) return std::nullopt;
    return (std::chrono::sys_days{date} - kFirstDay).count() * kDay +
           ((f.hour * 60 + f.minute) * 60 + f.second) * 1000 + f.millisecond;
}

/// Takes the next run of one character off a pattern.
std::string_view TakeRun(std::string_view& pattern) {
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
    pattern.remove_prefix(run.size());
    return run;
}

std::string_view TakeDigits(std::string_view& text, std::size_t most) {
    const std::string_view digits = text.substr(0, std::min(most, text.find_first_not_of("0123456789")));
    text.remove_prefix(digits.size());
    return digits;
}

bool TakeLiteral(std::string_view& text, std::string_view literal) {
    if (!text.starts_with(literal)) return false;
    text.remove_prefix(literal.size());
    return true;
}

// Pads or cuts to three digits, so 5 means 500, 1230000 means 123 and no digits mean 0.
int MillisecondsOf(std::string_view fraction) { return std::stoi(fmt::format("{:0<3.3}", fraction)); }

int UtcOffsetSeconds() { return Use<Device>().Now().utcOffsetSeconds; }

} // namespace

DateTime DateTime::Now() { return Local(Use<Device>().Now()); }

DateTime DateTime::Local(const CalendarTime& moment) {
    DateTime local;
    local.milliseconds = kUnixEpoch + moment.utcMilliseconds;
    return local.AddSeconds(moment.utcOffsetSeconds);
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    Fields fields;
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        if (int* field = fields.Of(run.front())) {
            // A single letter takes one or two digits and a double one needs both, so M reads 12
            // whole while MM refuses 7.
            const std::string_view digits = TakeDigits(text, run.front() == 'y' ? 4 : 2);
            if (digits.size() < run.size()) return std::nullopt;
            *field = std::stoi(std::string(digits));
        } else if (run.front() == 'f') {
            const std::string_view digits = TakeDigits(text, run.size());
            if (digits.size() < run.size()) return std::nullopt;
            fields.millisecond = MillisecondsOf(digits);
        } else if (run == "tt") {
            const bool afternoon = TakeLiteral(text, "PM");
            if (fields.hour > 12 || (!afternoon && !TakeLiteral(text, "AM"))) return std::nullopt;
            // 12 % 12 = 0 makes 12 AM hour 0 and 12 PM hour 12. The hour must already be read, so
            // tt has to follow it in the pattern.
            fields.hour = fields.hour % 12 + (afternoon ? 12 : 0);
        } else if (!TakeLiteral(text, run)) {
            return std::nullopt;
        }
    }
    // Fields that the pattern leaves out keep their defaults, so HH:mm alone gives a time on the
    // earliest day.
    const auto combined = Combine(fields);
    if (!text.empty() || !combined) return std::nullopt;
    DateTime parsed;
    parsed.milliseconds = *combined;
    return parsed;
}

std::optional<DateTime> DateTime::ParseRoundTrip(std::string_view text) {
    constexpr std::string_view kWholeSeconds = "yyyy-MM-ddTHH:mm:ss";
    std::optional<DateTime> time = ParseExact(text.substr(0, kWholeSeconds.size()), kWholeSeconds);
    if (!time) return std::nullopt;

    // A match has used exactly these 19 characters, so the prefix is there to remove.
    text.remove_prefix(kWholeSeconds.size());
    if (TakeLiteral(text, ".")) time->milliseconds += MillisecondsOf(TakeDigits(text, text.size()));
    if (text.empty()) return time;
    if (text == "Z") return time->AddSeconds(UtcOffsetSeconds());

    const bool west = TakeLiteral(text, "-");
    const std::optional<DateTime> offset = ParseExact(text, west ? "HH:mm" : "+HH:mm");
    if (!offset) return std::nullopt;
    // Taking off the text's own offset gives UTC, and adding the device's gives local time: +09:00
    // read at +01:00 shifts by 3600 - 32400 = -28800 seconds. The offset was parsed as a time on
    // the earliest day, so its distance from the default is its length.
    return time->AddSeconds(UtcOffsetSeconds() - (west ? -1 : 1) * offset->SecondsSince({}));
}

std::string DateTime::ToString(std::string_view pattern) const {
    Fields fields = Split(milliseconds);
    std::string text;
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        if (const int* field = fields.Of(run.front())) {
            // For h, hour 0 becomes 12 and hour 13 becomes 1. The run length is a minimum width,
            // so longer numbers are not cut.
            text += fmt::format("{:0{}}", run.front() == 'h' ? (*field + 11) % 12 + 1 : *field, run.size());
        } else if (run.front() == 'f') {
            // 123 becomes 1230000 for seven letters and 12 for two.
            text += fmt::format("{0:0<{1}.{1}}", fmt::format("{:03}", fields.millisecond), run.size());
        } else if (run == "tt") {
            text += fields.hour < 12 ? "AM" : "PM";
        } else {
            text += run;
        }
    }
    return text;
}

std::string DateTime::ToRoundTrip() const { return ToRoundTrip(UtcOffsetSeconds()); }

// The offset is only written as a suffix and does not shift the time, so it must be the one this
// reading was made with. -19800 seconds give -330 minutes and -05:30.
std::string DateTime::ToRoundTrip(int utcOffsetSeconds) const {
    const int minutes = utcOffsetSeconds / 60;
    return fmt::format("{}{}{:02}:{:02}", ToString("yyyy-MM-ddTHH:mm:ss.fffffff"), minutes < 0 ? '-' : '+',
                       std::abs(minutes) / 60, std::abs(minutes) % 60);
}

DateTime DateTime::Date() const {
    DateTime midnight = *this;
    midnight.milliseconds -= milliseconds % kDay;
    return midnight;
}

int DateTime::DayOfMonth() const { return Split(milliseconds).day; }

DateTime DateTime::AddSeconds(double seconds) const {
    DateTime later;
    // Rounds to the nearest millisecond and stops at the earliest reading, since Split cannot take
    // a negative count.
    later.milliseconds = std::max<std::int64_t>(0, milliseconds + std::llround(seconds * 1000));
    return later;
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(milliseconds - earlier.milliseconds) / 1000;
}

int DateTime::DaysSince(DateTime earlier) const {
    // Dividing each side first counts calendar days: 23:59 to 00:01 the next day gives 1.
    return static_cast<int>(milliseconds / kDay - earlier.milliseconds / kDay);
}

} // namespace Tamberlo
