#include "platform/runtime/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace torvane {

std::int64_t Clock::UnixMicroseconds() const {
    using namespace std::chrono;
    const std::int64_t skipped = std::llround(skippedSeconds * 1e6);
    if (startUnixSeconds) return *startUnixSeconds * 1'000'000 + std::llround(realTime * 1e6) + skipped;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count() + skipped;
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
