/*
 * Pins the rounding and the exact texts of the number, price and time formatters, mostly as tables
 * of input and expected result. ExpectTable calls the function for each row and names the input
 * that failed, and ExpectTexts is the same for functions that return text. The rows favour the
 * places where a unit changes or a value lies halfway.
 */
#include "core/utility/formatting.h"

#include <gtest/gtest.h>

namespace torvane::Utility {
namespace {

// Result cannot be deduced from nested braces, so callers name it. Arguments are 64 bits wide so
// that one table type also holds values such as 3'000'000'000.
template <class Function, class Result>
void ExpectTable(Function function, std::initializer_list<std::pair<std::int64_t, Result>> cases) {
    for (const auto& [argument, expected] : cases) EXPECT_EQ(function(argument), expected) << argument;
}

template <class Function>
void ExpectTexts(Function function, std::initializer_list<std::pair<std::int64_t, std::string>> cases) {
    ExpectTable(function, cases);
}

TEST(Formatting, RoundsHalvesToEvenInSinglePrecision) {
    // 2.5 tens go down to 2 and 3.5 up to 4. Near 123 million a float holds only multiples of 8,
    // so 123'456'790 comes out as 123'456'792.
    ExpectTable<decltype(RoundToTens), int>(
        RoundToTens, {{15, 20}, {25, 20}, {35, 40}, {-15, -20}, {123'456'789, 123'456'792}, {INT32_MAX, INT32_MAX}});
    ExpectTable<decltype(RoundToHundreds), int>(RoundToHundreds, {{1'250, 1'200}, {1'350, 1'400}});
}

TEST(Formatting, PriceDifferencesAgainstACarWorthNothingAreZero) {
    struct Case {
        int price, value, rounded, whole;
    };
    // 350'000 against 400'000 is -12.5 percent: rounding to even gives -12, the whole one goes
    // down to -13. A value of zero or below gives 0, and a result too large for an int stops at
    // the largest.
    for (const Case& entry : std::initializer_list<Case>{{3'000, 4'000, -25, -25},
                                                         {350'000, 400'000, -12, -13},
                                                         {25'000, 20'000, 25, 25},
                                                         {1'025, 1'000, 2, 2},
                                                         {5'000, 0, 0, 0},
                                                         {0, 0, 0, 0},
                                                         {-5'000, -10, 0, 0},
                                                         {INT32_MAX, 1, INT32_MAX, INT32_MAX}}) {
        EXPECT_EQ(PriceDifference(entry.price, entry.value), entry.rounded) << entry.price << " for " << entry.value;
        EXPECT_EQ(WholePriceDifference(entry.price, entry.value), entry.whole) << entry.price << " for " << entry.value;
    }
}

TEST(Formatting, Amounts) {
    // The unit is chosen before rounding, so 999'999 stays in thousands and reads $1000.0K instead
    // of moving on to millions.
    ExpectTexts(FormatPrice, {{950, "$950"}, {2'000, "$2.0K"}, {999'999, "$1000.0K"}, {25'000'000, "$25.00M"}});
    ExpectTexts(FormatToThousands, {{999, "999"},
                                    {-2'500, "-2.5K"},
                                    {2'000, "2K"},
                                    {999'999, "1000K"},
                                    {1'250'000, "1.25M"},
                                    {1'999'999, "2M"},
                                    {3'000'000'000, "3B"}});
    // These values count thousands already: 5 is 5K and 1'500 is 1.50M.
    ExpectTexts(FormatToThousandsLeaderboardValue, {{0, "0"}, {5, "5K"}, {1'500, "1.50M"}, {3'000'000, "3B"}});
    // The price is rounded to tens first, 1'234'567 to 1'234'570. The function below keeps each
    // digit but turns zero into an empty text.
    ExpectTexts(FormatToPriceWithCommas, {{1'234'567, "$1,234,570"}, {0, "$0"}});
    ExpectTexts(FormatToNumberWithCommasAsIs, {{1'234, "1,234"}, {-123'456, "-123,456"}, {0, ""}});
}

TEST(Formatting, Times) {
    ExpectTexts(GetTimeString,
                {{-3, "00:00"}, {3'599, "59:59"}, {3'600, "01:00:00"}, {86'400, "1d"}, {90'000, "1d, 1h"}});
    // Hours are dropped, not turned into minutes: 3'700 seconds are 1 h 1 min 40 s and show as
    // 01:40.
    ExpectTexts(GetTimeString_MM_SS, {{3'700, "01:40"}});
    ExpectTexts(GetTimeString_HH_MM_SS, {{59, "00:00:59"}});
    // Units that are zero are left out, so 120 seconds end with the space after the minutes, and
    // zero gives an empty text.
    ExpectTexts(GetFormattedTimeText, {{3'661, "1 h 1 min 1 sec"}, {120, "2 min "}, {0, ""}});
    ExpectTexts(ConvertTime, {{45, "45s"}, {300, "5min"}, {7'200, "2h"}, {5'400, "1.5h"}});
}

}  // namespace
}  // namespace torvane::Utility
