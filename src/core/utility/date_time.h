// A moment of the calendar. It is kept as an instant, so spans stay right across time zones and daylight saving, and
// is shown in the device's local time. Saved games hold it in a 64-bit binary form: 100-nanosecond ticks since the
// year 1 in the low 62 bits, and the kind (unspecified, UTC or local) in the top two.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace torvane {

struct LocalDate {
    int year, month, day, hour, minute, second;
};

class DateTime {
public:
    static constexpr int kSecondsPerDay = 86'400;

    // The start of the year 1, which stands for "long ago".
    DateTime() = default;

    static DateTime Now();
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromLocal(const LocalDate& date);
    // Nothing for a value that is no date; an empty text means that no date is set.
    static std::optional<DateTime> FromBinary(std::int64_t binary);
    static std::optional<DateTime> FromBinaryText(std::string_view text);

    // Always of the local kind.
    std::int64_t ToBinary() const;
    std::string ToBinaryText() const { return std::to_string(ToBinary()); }

    std::int64_t UnixSeconds() const;
    LocalDate Local() const;
    // The local calendar day, counted from 1 January 1970.
    int LocalDayNumber() const;

    DateTime AddSeconds(double seconds) const;
    double SecondsSince(DateTime earlier) const;

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads the defaulted comparison.
    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(std::int64_t utcTicks);
    static DateTime FromLocalTicks(std::int64_t ticks);
    // What to take off a reading of the local clock, in seconds since 1970, to get UTC.
    static int UtcOffsetOfReading(std::int64_t localSeconds);
    std::int64_t LocalSeconds() const;

    std::int64_t utcTicks = 0;
};

// Seconds from a saved date until now. A date that is missing or unreadable lies long ago.
double SecondsSince(std::string_view binaryText);

// Every countdown of the game is worked out by one of these two, so that none shows more than it lasts: a clock that
// was set back holds a countdown at its full length instead of lengthening the wait. Seconds from now until `end` of a
// wait that lasts `intervalInSeconds`; below zero once `end` has passed.
double SecondsUntil(DateTime end, double intervalInSeconds);
// What is left of a timer that began at a saved date, in whole seconds; nothing once its time has passed.
std::optional<int> SecondsLeft(std::string_view startBinaryText, std::int64_t durationInSeconds);
// Moves a saved start that lies ahead of now, as it does after the clock was set back, to now, so that its countdown
// runs on from its full length rather than waiting at it for the clock to catch up.
void KeepStartBehindNow(std::string& startBinaryText);

}  // namespace torvane
