/*
 * Pins how DateTime is stored, converted and compared, and how countdowns built on it behave. A
 * stored date is one signed 64-bit number in decimal: the top two bits tell the kind and the rest
 * count ticks of 100 ns from the start of the year 1. ScopedTimeZone sets the zone that local
 * conversions use, and Runtime supplies the clock behind DateTime::Now(), so each test sets up
 * what it needs before it makes a date.
 */
#include "core/utility/date_time.h"

#include <cmath>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "support/time_zone.h"

namespace torvane {
namespace {

// A POSIX zone rule: one hour ahead of UTC, two in summer, from the last Sunday of March at 2:00
// to the last Sunday of October at 3:00.
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr std::int64_t kNewYear2024 = 1'704'067'200;
// The same instant in ticks: (1'704'067'200 + 62'135'596'800) seconds times 10'000'000.
constexpr std::int64_t kNewYear2024Ticks = 638'396'640'000'000'000;
constexpr std::int64_t kFirstUnixSecond = -62'135'596'800;  // 1 January of the year 1.
constexpr std::int64_t kLastUnixSecond = 253'402'300'799;   // The end of the year 9999.
constexpr std::int64_t kYear30000 = 884'541'340'800;
constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();

TEST(DateTime, ASavedDateIsTheSameInstantInAnotherZone) {
    const ScopedTimeZone home(kCentralEurope);
    const std::string saved = DateTime::FromLocal({2024, 1, 1, 1, 0, 0}).ToBinaryText();
    // One in the morning in Central Europe is midnight UTC, so the ticks are those of UTC. Adding
    // INT64_MIN sets only the top bit, which marks the local kind.
    EXPECT_EQ(saved, std::to_string(INT64_MIN + kNewYear2024Ticks));

    const ScopedTimeZone abroad("EST5");
    const DateTime read = DateTime::FromBinaryText(saved).value();
    // Five hours behind UTC, midnight becomes 19:00 on 31 December 2023. The local day is
    // therefore 19'722, one less than 1'704'067'200 / 86'400 = 19'723.
    EXPECT_EQ(read.UnixSeconds(), kNewYear2024);
    EXPECT_EQ(read.Local().year, 2023);
    EXPECT_EQ(read.Local().hour, 19);
    EXPECT_EQ(read.LocalDayNumber(), 19'722);
}

TEST(DateTime, ReadsTheOtherKinds) {
    const ScopedTimeZone zone(kCentralEurope);
    // Bit 62 marks ticks that are UTC already. With neither bit set, the ticks are a local clock
    // reading, so midnight here lies 3'600 seconds earlier in UTC.
    EXPECT_EQ(DateTime::FromBinary(kNewYear2024Ticks | std::int64_t{1} << 62)->UnixSeconds(), kNewYear2024);
    EXPECT_EQ(DateTime::FromBinary(kNewYear2024Ticks)->UnixSeconds(), kNewYear2024 - 3'600);
    EXPECT_EQ(DateTime::FromBinary(0), DateTime());
}

TEST(DateTime, SpansCountRealSecondsAcrossDaylightSaving) {
    const ScopedTimeZone zone(kCentralEurope);
    // 1:30 is still winter time, 0:30 UTC, and 3:30 is summer time, 1:30 UTC. The clocks differ by
    // two hours but only one has passed.
    const DateTime before = DateTime::FromLocal({2024, 3, 31, 1, 30, 0});
    EXPECT_EQ(DateTime::FromLocal({2024, 3, 31, 3, 30, 0}).SecondsSince(before), 3'600);

    // In autumn the clocks show half past two twice.
    const DateTime first = DateTime::FromLocal({2024, 10, 27, 1, 30, 0}).AddSeconds(3'600);
    // The second 2:30 goes through the binary form, which must keep it apart from the first
    // although both have the same local reading.
    const DateTime second = DateTime::FromBinary(first.AddSeconds(3'600).ToBinary()).value();
    EXPECT_EQ(first.Local().hour, second.Local().hour);
    EXPECT_EQ(second.SecondsSince(first), 3'600);
}

TEST(DateTime, ABadTextIsNoDate) {
    // These ticks are the first moment of the year 10'000, one past the last that the calendar
    // holds, marked as UTC.
    const std::string beyondTheYear9999 =
        std::to_string(std::int64_t{3'155'378'976'000'000'000} | std::int64_t{1} << 62);
    // Beside texts that are no whole number or do not fit 64 signed bits, some parse well but hold
    // too many ticks: in -1 all the tick bits are set, which is far beyond the year 9999.
    for (const std::string& text :
         {std::string(), std::string("soon"), std::string("12x"), std::string("99999999999999999999"),
          std::string("-1"), std::to_string(kMost), std::string("9466769376000000000"), beyondTheYear9999,
          std::string("-9223372036854775809"), std::string(" 5"), std::string("5 ")}) {
        EXPECT_FALSE(DateTime::FromBinaryText(text)) << text;
    }
    // The local kind with no ticks at all is the first moment of the calendar.
    EXPECT_EQ(DateTime::FromBinaryText(std::to_string(kLeast)), DateTime());
}

// A device clock can be set to any date. Every conversion stops at the ends of the calendar instead of overflowing.
TEST(DateTime, ADeviceDateOfAnyYearStaysWithinTheCalendar) {
    const ScopedTimeZone zone(kCentralEurope);
    struct Case {
        std::int64_t deviceSeconds;
        std::int64_t unixSeconds;
    };
    for (const Case& c : {Case{kLeast, kFirstUnixSecond},
                          {kLeast / 1'000'000, kFirstUnixSecond},
                          {kFirstUnixSecond - 1, kFirstUnixSecond},
                          {kNewYear2024, kNewYear2024},
                          {kLastUnixSecond, kLastUnixSecond},
                          {kYear30000, kLastUnixSecond},
                          {kMost / 1'000'000, kLastUnixSecond},
                          {kMost, kLastUnixSecond}}) {
        SCOPED_TRACE(c.deviceSeconds);
        const Runtime runtime({.startUnixSeconds = c.deviceSeconds});
        Time().Advance(1);
        const DateTime now = DateTime::Now();
        // The clock was advanced by one second after the start, hence the tolerance of 1. Seconds
        // within the calendar are exact as doubles.
        EXPECT_NEAR(static_cast<double>(now.UnixSeconds()), static_cast<double>(c.unixSeconds), 1);
        EXPECT_NEAR(static_cast<double>(DateTime::FromUnixSeconds(c.deviceSeconds).UnixSeconds()),
                    static_cast<double>(c.unixSeconds), 1);
        EXPECT_EQ(DateTime::FromBinaryText(now.ToBinaryText()), now);
        EXPECT_EQ(DateTime::FromBinary(now.ToBinary()), now);
        const LocalDate local = now.Local();
        EXPECT_GE(local.year, 1);
        EXPECT_LE(local.year, 10'000);  // The last hours of 9999 are the year 10000 east of Greenwich.
        EXPECT_NEAR(DateTime::FromLocal(local).SecondsSince(now), 0, 1);
        // The local day can be one ahead of the UTC day, and the quotient keeps its fraction.
        EXPECT_NEAR(now.LocalDayNumber(), static_cast<double>(c.unixSeconds) / DateTime::kSecondsPerDay, 1);

        // The calendar lasts about 3.16e11 seconds, so even 1e12 leaves it from any date. NaN has
        // no direction and must leave the date as it is.
        for (const double span : {1e300, -1e300, 1e12, -1e12, std::nan(""), std::numeric_limits<double>::infinity()}) {
            const DateTime moved = now.AddSeconds(span);
            EXPECT_GE(moved.UnixSeconds(), kFirstUnixSecond);
            EXPECT_LE(moved.UnixSeconds(), kLastUnixSecond);
        }
        EXPECT_EQ(now.AddSeconds(std::nan("")), now);
        EXPECT_EQ(SecondsLeft(now.ToBinaryText(), kMost), std::numeric_limits<int>::max());
        // A timer started at the beginning of the calendar ran out long ago, unless the clock
        // stands there too. In that case 1'000 seconds would still be running, so a duration of -1
        // is used.
        EXPECT_FALSE(SecondsLeft(DateTime().ToBinaryText(), c.unixSeconds == kFirstUnixSecond ? -1 : 1'000));
        EXPECT_EQ(SecondsLeft(std::to_string(kLeast), kLeast), std::nullopt);
    }
    EXPECT_EQ(DateTime::FromLocal({30'000, 6, 1, 12, 0, 0}).UnixSeconds(), kLastUnixSecond);

    // An absence longer than the calendar.
    const Runtime runtime({.startUnixSeconds = kNewYear2024});
    for (const double away : {1e300, -1e300, 1e12, -1e12}) {
        Time().SkipCalendar(away);
        EXPECT_EQ(DateTime::Now().UnixSeconds(), away > 0 ? kLastUnixSecond : kFirstUnixSecond);
        Time().SkipCalendar(-away);
    }
    EXPECT_EQ(DateTime::FromLocal({-40'000, 6, 1, 12, 0, 0}), DateTime());
}

// A timer of an hour whose start lies `startedAgo` seconds back; below zero, the clock was turned back since.
TEST(DateTime, ACountdownNeverShowsMoreThanItLasts) {
    constexpr int kHour = 3'600;
    // The two functions differ once the time is up: 5 seconds late, SecondsLeft has no value while
    // SecondsUntil gives -5. With the start 30 days ahead, the end is 30 days and an hour away,
    // and both are held at 3'600.
    const struct {
        double startedAgo;
        std::optional<int> left;
        double untilEnd;
    } cases[] = {
        {0, kHour, kHour},     {600, kHour - 600, kHour - 600},
        {kHour, 0, 0},         {kHour + 5, std::nullopt, -5},
        {-1, kHour, kHour},    {-30.0 * DateTime::kSecondsPerDay, kHour, kHour},
        {-1e12, kHour, kHour},
    };
    const Runtime runtime({.startUnixSeconds = kNewYear2024});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.startedAgo);
        const DateTime start = DateTime::Now().AddSeconds(-c.startedAgo);
        EXPECT_EQ(SecondsLeft(start.ToBinaryText(), kHour), c.left);
        EXPECT_DOUBLE_EQ(SecondsUntil(start.AddSeconds(kHour), kHour), c.untilEnd);

        std::string kept = start.ToBinaryText();
        KeepStartBehindNow(kept);
        // A start in the future is rewritten in place to the present; one at or before now keeps
        // its text.
        EXPECT_EQ(kept, c.startedAgo < 0 ? DateTime::Now().ToBinaryText() : start.ToBinaryText());
    }
}

}  // namespace
}  // namespace torvane
