#include "core/utility/date_time.h"

#include <gtest/gtest.h>

#include "support/time_zone.h"

namespace torvane {
namespace {

constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr std::int64_t kNewYear2024 = 1'704'067'200;
constexpr std::int64_t kNewYear2024Ticks = 638'396'640'000'000'000;

TEST(DateTime, ASavedDateIsTheSameInstantInAnotherZone) {
    const ScopedTimeZone home(kCentralEurope);
    const std::string saved = DateTime::FromLocal({2024, 1, 1, 1, 0, 0}).ToBinaryText();
    EXPECT_EQ(saved, std::to_string(INT64_MIN + kNewYear2024Ticks));

    const ScopedTimeZone abroad("EST5");
    const DateTime read = DateTime::FromBinaryText(saved).value();
    EXPECT_EQ(read.UnixSeconds(), kNewYear2024);
    EXPECT_EQ(read.Local().year, 2023);
    EXPECT_EQ(read.Local().hour, 19);
    EXPECT_EQ(read.LocalDayNumber(), 19'722);
}

TEST(DateTime, ReadsTheOtherKinds) {
    const ScopedTimeZone zone(kCentralEurope);
    EXPECT_EQ(DateTime::FromBinary(kNewYear2024Ticks | std::int64_t{1} << 62)->UnixSeconds(), kNewYear2024);
    EXPECT_EQ(DateTime::FromBinary(kNewYear2024Ticks)->UnixSeconds(), kNewYear2024 - 3'600);
    EXPECT_EQ(DateTime::FromBinary(0), DateTime());
}

TEST(DateTime, SpansCountRealSecondsAcrossDaylightSaving) {
    const ScopedTimeZone zone(kCentralEurope);
    const DateTime before = DateTime::FromLocal({2024, 3, 31, 1, 30, 0});
    EXPECT_EQ(DateTime::FromLocal({2024, 3, 31, 3, 30, 0}).SecondsSince(before), 3'600);

    // In autumn the clocks show half past two twice.
    const DateTime first = DateTime::FromLocal({2024, 10, 27, 1, 30, 0}).AddSeconds(3'600);
    const DateTime second = DateTime::FromBinary(first.AddSeconds(3'600).ToBinary()).value();
    EXPECT_EQ(first.Local().hour, second.Local().hour);
    EXPECT_EQ(second.SecondsSince(first), 3'600);
}

TEST(DateTime, ABadTextIsNoDate) {
    for (const char* text : {"", "soon", "12x", "99999999999999999999", "-1"}) {
        EXPECT_FALSE(DateTime::FromBinaryText(text)) << text;
    }
}

}  // namespace
}  // namespace torvane
