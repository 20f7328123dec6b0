/*
 * Turns the transaction log into a value per local calendar day and picks the grid step for charts
 * of money. DailyValues either adds sales to their own day or carries a balance forward from trade
 * to trade.
 */
#include "services/stats/chart_data.h"

#include "core/profile/player_profile.h"

namespace torvane {

std::vector<std::int64_t> DailyValues(ChartType type, std::span<const Transaction> log, const PlayerProfile& profile,
                                      int daysToShow) {
    const bool isBalance = type == ChartType::PlayerWealthPerDay || type == ChartType::CarsInGarageValue;
    const int firstDay = DateTime::Now().LocalDayNumber() - daysToShow;
    // The last index is today, so 14 days back needs 15 values.
    std::vector<std::int64_t> values(daysToShow + 1);
    for (const Transaction& entry : log) {
        const int day = entry.timeStamp.LocalDayNumber() - firstDay;
        if (day > daysToShow) continue;
        const bool isSale = entry.transactionType == TransactionType::QuickSell ||
                            entry.transactionType == TransactionType::SellSuccess;
        if (isBalance) {
            // A later entry overwrites what an earlier one filled in, so the log must run from
            // oldest to newest. Trades before the window are clamped to index 0 and supply its
            // opening balance.
            std::fill(values.begin() + std::max(day, 0), values.end(),
                      type == ChartType::PlayerWealthPerDay ? entry.walletBalance : entry.garageValue);
        } else if (isSale && day >= 0) {
            values[day] +=
                type == ChartType::CarsSoldPerDay ? 1 : std::int64_t{entry.transactionValue} - entry.carData->paidValue;
        }
    }
    // Today takes the live profile figure, whatever the last logged trade said.
    if (isBalance)
        values.back() = type == ChartType::PlayerWealthPerDay ? profile.softCurrency : profile.GetTotalGarageValue();
    return values;
}

std::int64_t CashUnitsPerDivision(std::int64_t max) {
    std::int64_t power = 1;
    while (power <= max / 10) power *= 10;
    return std::max<std::int64_t>(max, 0) / power * power / 5;
}

}  // namespace torvane
