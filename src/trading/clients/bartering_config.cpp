/*
 * Picks the algorithm that weighs offers, turns a budget into slider bounds and checks the loaded
 * values.
 */
#include "trading/clients/bartering_config.h"

#include "platform/runtime/saturating.h"

namespace torvane {

const BarteringAlgorithm& BarteringConfig::Algorithm() const {
    if (barteringAlgorithm == SellChanceModel::Simple) return simpleAlgorithm;
    return algorithmV2;
}

OfferBounds BarteringConfig::GetNegotiationOfferBounds(int budget) const {
    // A negative budget counts as 0 and gives bounds of 0 and 0. With the default multipliers,
    // 10,000 gives 2,500 to 20,000.
    const auto amount = static_cast<float>(std::max(budget, 0));
    return {TruncateToInt(minOfferMultiplier * amount), TruncateToInt(maxOfferMultiplier * amount)};
}

void BarteringConfig::Validate(const JsonArchive& json) const {
    json.Require(minOfferMultiplier > 0 && minOfferMultiplier < maxOfferMultiplier,
                 "minOfferMultiplier must be positive and below maxOfferMultiplier");
    json.Require(std::ssize(carStyleBudgetThresholds) < CarData::kStyleCount,
                 "carStyleBudgetThresholds has one entry at most for each style after the first");
    // Equal neighbours pass, and so does an empty list.
    json.Require(std::ranges::is_sorted(carStyleBudgetThresholds), "carStyleBudgetThresholds must rise");
}

}  // namespace torvane
