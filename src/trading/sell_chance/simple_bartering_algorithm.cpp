/*
 * Reaches a chance by adding and subtracting weighted terms. GetBuyChance and Test both go through
 * Weigh, so trial figures follow the same sums as real offers, and GetBarterSuccess rolls against
 * exactly the chance shown.
 */
#include "trading/sell_chance/simple_bartering_algorithm.h"

#include <cmath>

#include "platform/runtime/random.h"

namespace torvane {

float SimpleBarteringAlgorithm::GetBuyChance(const ClientData& clientData, const CarData& offeredCar,
                                             int offeredPrice) const {
    const CarData& requested = *clientData.requestedCar;
    if (requested.isUnique != offeredCar.isUnique) return 0;
    if (requested.isUnique && requested.style == offeredCar.style) return 1;

    return Weigh(GetMatch(requested, offeredCar), offeredPrice, offeredCar.MarketValue(), clientData.budget,
                 clientData.refusals)
        .resultChance;
}

ChanceSteps SimpleBarteringAlgorithm::Test(const ChanceTestInputs& inputs) const {
    return Weigh(static_cast<float>(inputs.testMatchingFeatures) / 5, inputs.testOfferedPrice, inputs.testMarketPrice,
                 inputs.testClientBudget, inputs.testRefusals);
}

// With the defaults, a match of 0.8 gives 0.98 - 0.2 * 0.9 = 0.80. A price of 2000 for a car worth
// 1800 takes off 0.15, a budget of 2200 another 0.04, and one refusal 0.02, leaving 0.59.
ChanceSteps SimpleBarteringAlgorithm::Weigh(float match, int offeredPrice, int marketValue, int budget,
                                            int refusals) const {
    const auto price = static_cast<float>(std::max(offeredPrice, 1));
    const float matched = baseChance - (1 - match) * unmatchedFeaturesWeight;
    const float valued = matched + priceToOfferCoefficientWeight * (static_cast<float>(marketValue) - price) / price;
    // The distance counts both ways: a price well under the budget costs chance just as one above
    // it does.
    const float afforded = valued - clientBudgetToOfferWeight * std::abs(static_cast<float>(budget) - price) / price;
    const float chance = afforded - clientRefusalPenalty * static_cast<float>(refusals);
    // The steps are reported without limits; only the result is held between the floor and 1.
    return {{baseChance, matched, valued, afforded, chance},
            chance < minimumEndChance ? minimumEndChance : std::min(chance, 1.0f)};
}

bool SimpleBarteringAlgorithm::GetBarterSuccess(const ClientData& clientData, const CarData& offeredCar,
                                                int offeredPrice) const {
    return Rng().Value() <= GetBuyChance(clientData, offeredCar, offeredPrice);
}

}  // namespace torvane
