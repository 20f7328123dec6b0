// A linear sell-chance model, which config/bartering.json can choose in place of the shipped one.
#pragma once

#include "trading/sell_chance/bartering_algorithm.h"

namespace torvane {

class SimpleBarteringAlgorithm : public BarteringAlgorithm {
public:
    float GetBuyChance(const ClientData& clientData, const CarData& offeredCar, int offeredPrice) const override;
    bool GetBarterSuccess(const ClientData& clientData, const CarData& offeredCar, int offeredPrice) const override;
    // A tuning aid. The steps: the base, the unmatched features, the car's value, the budget, the refusals.
    ChanceSteps Test(const ChanceTestInputs& inputs = {}) const;

    float baseChance = 0.98f;
    float unmatchedFeaturesWeight = 0.9f;
    float priceToOfferCoefficientWeight = 1.5f;
    float clientBudgetToOfferWeight = 0.4f;
    float minimumEndChance = 0.02f;
    float clientRefusalPenalty = 0.02f;

    JSON_FIELDS(baseChance, unmatchedFeaturesWeight, priceToOfferCoefficientWeight, clientBudgetToOfferWeight,
                minimumEndChance, clientRefusalPenalty)

private:
    ChanceSteps Weigh(float match, int offeredPrice, int marketValue, int budget, int refusals) const;
};

}  // namespace torvane
