#include "platform/runtime/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <limits>

#include "platform/runtime/saturating.h"

namespace torvane {

namespace {

// The calendar may be set to any date, so its sums stop at the ends of a 64-bit count instead of wrapping around.
constexpr std::int64_t kLatest = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kEarliest = std::numeric_limits<std::int64_t>::min();

std::int64_t Microseconds(double seconds) {
    constexpr double kLargest = 9.2e18;  // Just within a 64-bit count, which ends at about 9.22e18.
    const double microseconds = seconds * 1e6;
    if (!(std::abs(microseconds) <= kLargest)) return microseconds > 0 ? kLatest : microseconds < 0 ? kEarliest : 0;
    return std::llround(microseconds);
}

}  // namespace

std::int64_t Clock::UnixMicroseconds() const {
    using namespace std::chrono;
    const std::int64_t skipped = Microseconds(skippedSeconds);
    if (!startUnixSeconds)
        return SaturatingSum(duration_cast<microseconds>(system_clock::now().time_since_epoch()).count(), skipped);
    const std::int64_t start = SaturatingProduct(*startUnixSeconds, std::int64_t{1'000'000});
    return SaturatingSum(SaturatingSum(start, Microseconds(realTime)), skipped);
}

int Clock::UtcOffsetSeconds(std::int64_t unixSeconds) {
    const std::time_t moment = unixSeconds;
    std::tm local{};
    return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void Clock::Advance(double realSeconds) {
    // After a hitch the town slows down for a moment instead of leaping.
    constexpr double kLongestGameStep = 0.1;
    const double gameSeconds = std::min(realSeconds, kLongestGameStep) * scale;
    realTime += realSeconds;
    gameTime += gameSeconds;
    realDelta = static_cast<float>(realSeconds);
    gameDelta = static_cast<float>(gameSeconds);
    ++frame;
}

}  // namespace torvane
