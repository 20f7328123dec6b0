/*
 * Rounds prices and writes amounts and durations as short texts. An amount is compared with the
 * units from the largest down by Reaches and then written by InUnits, or grouped in threes by
 * WithCommas. The clock-like texts take their parts from GetTimeSeparated, which drops whole days,
 * so the form that shows days divides them out itself.
 */
#include "core/utility/formatting.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/runtime/saturating.h"

namespace torvane::Utility {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

int RoundToStep(int price, float step) {
    return TruncateToInt(std::nearbyint(static_cast<float>(price) / step) * step);
}

// Tests both signs rather than negating, since the lowest 64-bit number has no positive
// counterpart.
bool Reaches(std::int64_t number, std::int64_t magnitude) {
    return number >= magnitude || number <= -magnitude;
}

std::string InUnits(std::int64_t number, float unit, int decimals) {
    return fmt::format("{:.{}f}", static_cast<float>(number) / unit, decimals);
}

// Needs a text with a decimal point. The decimals go only if all are zeros: 2.00 becomes 2, but
// 1.50 stays.
std::string WithoutZeroDecimals(std::string text) {
    const std::size_t point = text.find('.');
    if (text.find_first_not_of('0', point + 1) == std::string::npos) text.erase(point);
    return text;
}

std::string WithCommas(int number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Works from the right, so that an insertion never shifts a place still to come. Stopping at
    // the first digit keeps a comma from following the sign: -123456 gives -123,456.
    for (auto position = std::ssize(text) - 3; position > firstDigit; position -= 3)
        text.insert(text.begin() + position, ',');
    return text;
}

}  // namespace

int RoundToInt(float value) {
    return TruncateToInt(std::nearbyint(value));
}

int PriceDifference(int price, int marketValue) {
    if (marketValue <= 0) return 0;
    return RoundToInt((static_cast<float>(price) / static_cast<float>(marketValue) - 1) * 100);
}

// The quotient is truncated before 100 comes off, so 999 against 1000 gives 99 - 100 = -1, where
// PriceDifference gives 0. The product is 64-bit because a large price times 100 would overflow an
// int.
int WholePriceDifference(int price, int marketValue) {
    if (marketValue <= 0) return 0;
    return SaturateToInt(std::int64_t{price} * 100 / marketValue - 100);
}

int RoundToTens(int price) {
    return RoundToStep(price, 10);
}

int RoundToHundreds(int price) {
    return RoundToStep(price, 100);
}

std::string FormatPrice(std::int64_t price) {
    if (Reaches(price, 1'000'000)) return "$" + InUnits(price, 1e6f, 2) + "M";
    if (Reaches(price, 1'000)) return "$" + InUnits(price, 1e3f, 1) + "K";
    return "$" + std::to_string(price);
}

std::string FormatToThousands(std::int64_t number) {
    if (Reaches(number, 1'000'000'000)) return WithoutZeroDecimals(InUnits(number, 1e9f, 2)) + "B";
    if (Reaches(number, 1'000'000)) return WithoutZeroDecimals(InUnits(number, 1e6f, 2)) + "M";
    if (Reaches(number, 1'000)) return WithoutZeroDecimals(InUnits(number, 1e3f, 1)) + "K";
    return std::to_string(number);
}

std::string FormatToThousandsLeaderboardValue(int number) {
    if (Reaches(number, 1'000'000)) return WithoutZeroDecimals(InUnits(number, 1e6f, 2)) + "B";
    if (Reaches(number, 1'000)) return WithoutZeroDecimals(InUnits(number, 1e3f, 2)) + "M";
    return number == 0 ? "0" : std::to_string(number) + "K";
}

std::string FormatToPriceWithCommas(float price) {
    return "$" + FormatToNumberWithCommas(price);
}

std::string FormatToNumberWithCommas(float number) {
    return WithCommas(RoundToTens(TruncateToInt(number)));
}

// Halves go away from zero here, unlike in RoundToInt: 2.5 gives 3. The test for zero follows the
// rounding, so 0.4 also gives an empty text.
std::string FormatToNumberWithCommasAsIs(float number) {
    const int whole = TruncateToInt(std::round(number));
    return whole == 0 ? "" : WithCommas(whole);
}

// 90061 seconds give 1 hour, 1 minute and 1 second, without the day.
SeparatedTime GetTimeSeparated(int time) {
    time = std::max(time, 0);
    return {time % kDay / kHour, time % kHour / kMinute, time % kMinute};
}

std::string GetTimeString(int time) {
    return time < kHour ? GetTimeString_MM_SS(time) : GetTimeString_HH_MM_SS(time);
}

std::string GetTimeString_MM_SS(int time) {
    const SeparatedTime parts = GetTimeSeparated(time);
    return fmt::format("{:02}:{:02}", parts.minutes, parts.seconds);
}

std::string GetTimeString_HH_MM_SS(int time) {
    const int hours = GetTimeSeparated(time).hours;
    if (time < kDay) return fmt::format("{:02}:{}", hours, GetTimeString_MM_SS(time));
    return hours > 0 ? fmt::format("{}d, {}h", time / kDay, hours) : fmt::format("{}d", time / kDay);
}

// Parts that are zero are left out, so 0 gives an empty text.
std::string GetFormattedTimeText(int time) {
    const auto [hours, minutes, seconds] = GetTimeSeparated(time);
    std::string text;
    if (hours > 0) text += fmt::format("{} h ", hours);
    if (minutes > 0) text += fmt::format("{} min ", minutes);
    if (seconds > 0) text += fmt::format("{} sec", seconds);
    return text;
}

// Four significant digits without trailing zeros: 90 gives 1.5min and 100 gives 1.667min.
std::string ConvertTime(int timeInSeconds) {
    const auto seconds = static_cast<float>(timeInSeconds);
    if (timeInSeconds < kMinute) return fmt::format("{}s", timeInSeconds);
    if (timeInSeconds < kHour) return fmt::format("{:.4g}min", seconds / kMinute);
    return fmt::format("{:.4g}h", seconds / kHour);
}

}  // namespace torvane::Utility
