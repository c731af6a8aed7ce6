#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
struct CalendarTime;
}

namespace Tamberlo {

/// A reading of the local calendar and clock. The default is the earliest one: 1 January of the year 1.
///
/// Patterns use yyyy, MM, M, dd, d, HH, H, hh, h, mm, m, ss, s, tt and runs of f; anything else stands for itself.
class DateTime {
public:
    static constexpr std::string_view kDayPattern = "yyyy-MM-dd";
    static constexpr std::string_view kGeneralPattern = "M/d/yyyy h:mm:ss tt";

    static DateTime Now();
    /// The local reading of a moment. Unlike Now, this asks nothing of the run, so any thread may call it.
    static DateTime Local(const engine::CalendarTime& moment);
    static DateTime Today() { return Now().Date(); }
    /// The whole text must match the pattern and name a real date.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);
    /// Reads what ToRoundTrip writes, converted to the present time zone. Fraction and offset may be missing.
    static std::optional<DateTime> ParseRoundTrip(std::string_view text);

    std::string ToString(std::string_view pattern = kGeneralPattern) const;
    /// Such as 2026-12-18T09:10:57.1230000+09:00.
    std::string ToRoundTrip() const;
    std::string ToRoundTrip(int utcOffsetSeconds) const;

    /// The start of the day.
    DateTime Date() const;
    int DayOfMonth() const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddHours(int hours) const { return AddSeconds(hours * 3600.0); }
    DateTime AddDays(int days) const { return AddHours(days * 24); }
    double SecondsSince(DateTime earlier) const;
    /// Midnights between the two.
    int DaysSince(DateTime earlier) const;

    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t milliseconds = 0;
};

} // namespace Tamberlo
