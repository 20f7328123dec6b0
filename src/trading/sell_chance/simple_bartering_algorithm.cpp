#include "trading/sell_chance/simple_bartering_algorithm.h"

#include <cmath>

#include "platform/runtime/random.h"

namespace torvane {

float SimpleBarteringAlgorithm::GetBuyChance(const ClientData& clientData, const CarData& offeredCar,
                                             int offeredPrice) const {
    const CarData& requested = *clientData.requestedCar;
    if (requested.isUnique != offeredCar.isUnique) return 0;
    if (requested.isUnique && requested.style == offeredCar.style) return 1;

    const auto price = static_cast<float>(std::max(offeredPrice, 1));
    const float chance =
        baseChance - (1 - GetMatch(requested, offeredCar)) * unmatchedFeaturesWeight +
        priceToOfferCoefficientWeight * (static_cast<float>(offeredCar.MarketValue()) - price) / price -
        clientBudgetToOfferWeight * std::abs(static_cast<float>(clientData.budget) - price) / price -
        clientRefusalPenalty * static_cast<float>(clientData.refusals);
    return chance < minimumEndChance ? minimumEndChance : std::min(chance, 1.0f);
}

bool SimpleBarteringAlgorithm::GetBarterSuccess(const ClientData& clientData, const CarData& offeredCar,
                                                int offeredPrice) const {
    return Rng().Value() <= GetBuyChance(clientData, offeredCar, offeredPrice);
}

}  // namespace torvane
