#include "core/utility/date_time.h"

#include <charconv>
#include <chrono>
#include <cmath>

#include "core/utility/saturating.h"
#include "platform/runtime/clock.h"

namespace torvane {
namespace {

constexpr std::int64_t kTicksPerMicrosecond = 10;
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kUnixEpochSeconds = 62'135'596'800;
constexpr std::int64_t kLastTick = 3'155'378'975'999'999'999;  // The end of the year 9999.

constexpr int kKindShift = 62;
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << kKindShift) - 1;
constexpr std::uint64_t kUnspecifiedKind = 0;
constexpr std::uint64_t kLocalKind = 2;

}  // namespace

DateTime DateTime::Now() {
    return DateTime(kUnixEpochSeconds * kTicksPerSecond + Time().UnixMicroseconds() * kTicksPerMicrosecond);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return DateTime((kUnixEpochSeconds + seconds) * kTicksPerSecond);
}

DateTime DateTime::FromLocal(const LocalDate& date) {
    using namespace std::chrono;
    const sys_days midnight = year(date.year) / date.month / date.day;
    const sys_seconds reading = midnight + hours(date.hour) + minutes(date.minute) + seconds(date.second);
    return FromLocalTicks(FromUnixSeconds(reading.time_since_epoch().count()).utcTicks);
}

DateTime DateTime::FromLocalTicks(std::int64_t ticks) {
    // The offset depends on the instant, so a first guess is corrected for a change of daylight saving in between.
    const std::int64_t reading = DateTime(ticks).UnixSeconds();
    const int offset = Clock::UtcOffsetSeconds(reading - Clock::UtcOffsetSeconds(reading));
    return DateTime(ticks).AddSeconds(-offset);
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
    return DateTime(std::clamp<std::int64_t>(utcTicks + std::llround(seconds * kTicksPerSecond), 0, kLastTick));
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
    return SaturateToInt(durationInSeconds - static_cast<std::int64_t>(elapsed));
}

}  // namespace torvane
