// What the statistics window plots: one value for each day, worked out from the transaction log.
#pragma once

#include <span>

#include "core/stats/player_stats.h"

namespace torvane {

struct PlayerProfile;

enum class ChartType { PlayerWealthPerDay, CarsSoldPerDay, DailyProfit, CarsInGarageValue };

// From `daysToShow` days back to today. A day without trades keeps the balances of the last trade before it.
std::vector<std::int64_t> DailyValues(ChartType type, std::span<const Transaction> log, const PlayerProfile& profile,
                                      int daysToShow);

// A fifth of the largest value cut to its first digit: 4,000 for 23,456.
std::int64_t CashUnitsPerDivision(std::int64_t max);

}  // namespace torvane
