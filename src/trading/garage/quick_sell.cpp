/*
 * Takes 70 percent of the market value, drops the fraction and rounds to tens: 1234 gives 863
 * before the rounding.
 */
#include "trading/garage/quick_sell.h"

#include "core/utility/formatting.h"
#include "platform/runtime/saturating.h"

namespace torvane {
namespace {

constexpr float kQuickSellShare = 0.7f;

}  // namespace

int QuickSellPrice(int marketValue) {
    return Utility::RoundToTens(TruncateToInt(static_cast<float>(marketValue) * kQuickSellShare));
}

}  // namespace torvane
