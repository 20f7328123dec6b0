// Rounding of prices, and the short texts in which amounts and durations are shown all over the game.
#pragma once

#include <cstdint>
#include <string>

namespace torvane::Utility {

// All rounding is done in single precision with halves going to the even neighbour: 25 gives 20 and 35 gives 40.
int RoundToInt(float value);

// The percentage by which a price differs from a car's market value, negative below it: in single precision and
// rounded with halves to even, or in whole numbers and truncated. A car can be worth nothing, and then there is
// nothing to compare with, so both give 0.
int PriceDifference(int price, int marketValue);
int WholePriceDifference(int price, int marketValue);
int RoundToTens(int price);
int RoundToHundreds(int price);

std::string FormatPrice(std::int64_t price);                // $950, $2.0K, $25.00M
std::string FormatToThousands(std::int64_t number);         // 999, 1.5K, 2K, 1.25M, 3B
std::string FormatToThousandsLeaderboardValue(int number);  // Counts thousands: 5 gives 5K, 1500 gives 1.50M
std::string FormatToPriceWithCommas(float price);           // $1,234,570
std::string FormatToNumberWithCommas(float number);         // 1,230
std::string FormatToNumberWithCommasAsIs(float number);     // 1,234; nothing at all for 0

struct SeparatedTime {
    int hours;  // Within the day.
    int minutes;
    int seconds;
};

// Times are in seconds; a countdown that has overshot shows as zero.
SeparatedTime GetTimeSeparated(int time);
std::string GetTimeString(int time);  // "59:59", "01:00:00", "1d, 1h"
// NOLINTBEGIN(readability-identifier-naming): these two names spell the forms that they write.
std::string GetTimeString_MM_SS(int time);     // "01:40", whatever the hours
std::string GetTimeString_HH_MM_SS(int time);  // "00:00:59", "1d, 1h"
// NOLINTEND(readability-identifier-naming)
std::string GetFormattedTimeText(int time);  // "1 h 1 min 1 sec", "2 min "
std::string ConvertTime(int timeInSeconds);  // "45s", "5min", "1.5h"

}  // namespace torvane::Utility
