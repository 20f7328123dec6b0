/*
 * A routine rereads the pack's remaining time on each pass instead of counting by itself, so a
 * changed deadline shows at the next tick.
 */
#include "services/offers/time_countdown.h"

#include "core/utility/formatting.h"
#include "platform/widgets/label.h"
#include "services/offers/special_offer.h"

namespace torvane {

void TimeCountdown::Show() {
    // Stops a routine still running, so that two never write to the same label.
    Hide();
    countdown = StartRoutine(CountDown());
}

Routine TimeCountdown::CountDown() {
    for (double left; (left = TimedOffer::GetRemainingTime()) > 0;) {
        // The clamp comes before the cast because converting a double beyond int's range is
        // undefined.
        timeLeftLabel.SetText(TextFor(static_cast<int>(std::min<double>(left, INT32_MAX)), format));
        co_await GameSeconds(1);
    }
    Ended.Raise();
}

std::string TimeCountdown::TextFor(int seconds, Format format) {
    const Utility::SeparatedTime time = Utility::GetTimeSeparated(seconds);
    const std::string minutes = fmt::format("{:02}:{:02}", time.minutes, time.seconds);
    // 125 seconds read 00:02:05 in Full and 02:05 in Short.
    if (format == Format::Full) return fmt::format("{:02}:{}", time.hours, minutes);
    return time.hours > 0 ? fmt::format("{:02}:{} ", time.hours, minutes) : minutes;
}

}  // namespace torvane
