#include "core/utility/date_time.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

#include "platform/runtime/clock.h"
#include "platform/runtime/saturating.h"

namespace torvane {
namespace {

constexpr std::int64_t kTicksPerMicrosecond = 10;
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kUnixEpochSeconds = 62'135'596'800;
constexpr std::int64_t kLastTick = 3'155'378'975'999'999'999;  // The end of the year 9999.
constexpr std::int64_t kLastUnixSecond = kLastTick / kTicksPerSecond - kUnixEpochSeconds;

constexpr int kKindShift = 62;
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << kKindShift) - 1;
constexpr std::uint64_t kUnspecifiedKind = 0;
constexpr std::uint64_t kLocalKind = 2;

}  // namespace

// A device clock may be set to any date, so every conversion stops at the years 1 and 9999, the ends of what the
// binary form can hold, rather than overflowing.
DateTime::DateTime(std::int64_t utcTicks) : utcTicks(std::clamp<std::int64_t>(utcTicks, 0, kLastTick)) {}

DateTime DateTime::Now() {
    constexpr std::int64_t kMicrosecondsPerSecond = kTicksPerSecond / kTicksPerMicrosecond;
    const std::int64_t microseconds = std::clamp(Time().UnixMicroseconds(), -kUnixEpochSeconds * kMicrosecondsPerSecond,
                                                 (kLastUnixSecond + 1) * kMicrosecondsPerSecond);
    return DateTime((kUnixEpochSeconds * kMicrosecondsPerSecond + microseconds) * kTicksPerMicrosecond);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return DateTime((kUnixEpochSeconds + std::clamp(seconds, -kUnixEpochSeconds, kLastUnixSecond + 1)) *
                    kTicksPerSecond);
}

DateTime DateTime::FromLocal(const LocalDate& date) {
    using namespace std::chrono;
    // The calendar's own arithmetic holds only for the years it knows.
    const int known = std::clamp(date.year, static_cast<int>(year::min()), static_cast<int>(year::max()));
    const sys_days midnight = year(known) / date.month / date.day;
    const sys_seconds reading = midnight + hours(date.hour) + minutes(date.minute) + seconds(date.second);
    // The offset comes off before the date is held to the calendar, so that its last local hours stay apart.
    const std::int64_t localSeconds = reading.time_since_epoch().count();
    return FromUnixSeconds(localSeconds - UtcOffsetOfReading(localSeconds));
}

DateTime DateTime::FromLocalTicks(std::int64_t ticks) {
    return DateTime(ticks).AddSeconds(-UtcOffsetOfReading(DateTime(ticks).UnixSeconds()));
}

int DateTime::UtcOffsetOfReading(std::int64_t localSeconds) {
    // The offset depends on the instant, so a first guess is corrected for a change of daylight saving in between.
    return Clock::UtcOffsetSeconds(localSeconds - Clock::UtcOffsetSeconds(localSeconds));
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t binary) {
    const auto bits = static_cast<std::uint64_t>(binary);
    const auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
    if (ticks > kLastTick) return std::nullopt;
    return bits >> kKindShift == kUnspecifiedKind ? FromLocalTicks(ticks) : DateTime(ticks);
}

std::optional<DateTime> DateTime::FromBinaryText(std::string_view text) {
    std::int64_t binary = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return FromBinary(binary);
}

std::int64_t DateTime::ToBinary() const {
    return static_cast<std::int64_t>(kLocalKind << kKindShift | static_cast<std::uint64_t>(utcTicks));
}

std::int64_t DateTime::UnixSeconds() const {
    return utcTicks / kTicksPerSecond - kUnixEpochSeconds;
}

std::int64_t DateTime::LocalSeconds() const {
    return UnixSeconds() + Clock::UtcOffsetSeconds(UnixSeconds());
}

LocalDate DateTime::Local() const {
    using namespace std::chrono;
    const sys_days midnight{days(LocalDayNumber())};
    const year_month_day date(midnight);
    const hh_mm_ss time(sys_seconds(seconds(LocalSeconds())) - midnight);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

int DateTime::LocalDayNumber() const {
    return static_cast<int>(std::chrono::floor<std::chrono::days>(std::chrono::seconds(LocalSeconds())).count());
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Any span longer than the whole calendar lands at one of its ends; NaN moves nothing.
    constexpr double kLongest = static_cast<double>(kLastUnixSecond + kUnixEpochSeconds + 1);
    if (!(std::abs(seconds) <= kLongest)) seconds = seconds > 0 ? kLongest : seconds < 0 ? -kLongest : 0;
    return DateTime(utcTicks + std::llround(seconds * kTicksPerSecond));
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(utcTicks - earlier.utcTicks) / kTicksPerSecond;
}

double SecondsSince(std::string_view binaryText) {
    return DateTime::Now().SecondsSince(DateTime::FromBinaryText(binaryText).value_or(DateTime()));
}

std::optional<int> SecondsLeft(std::string_view startBinaryText, std::int64_t durationInSeconds) {
    const double elapsed = SecondsSince(startBinaryText);
    if (elapsed > static_cast<double>(durationInSeconds)) return std::nullopt;
    std::int64_t left = durationInSeconds;
    SubtractSaturating(left, static_cast<std::int64_t>(elapsed));  // Within the calendar's span, so the cast holds.
    return SaturateToInt(left);
}

}  // namespace torvane
