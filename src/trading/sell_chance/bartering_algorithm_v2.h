// The model that the game ships with: a score for the car's features, scaled by the price against the car's value and
// against the client's budget.
#pragma once

#include "core/remote/sell_chance_weights.h"
#include "trading/sell_chance/bartering_algorithm.h"

namespace torvane {

class BarteringAlgorithmV2 : public BarteringAlgorithm, public SellChanceWeights {
public:
    float GetBuyChance(const ClientData& clientData, const CarData& offeredCar, int offeredPrice) const override;
    // Kinder than the chance shown: it adds the level's perk, and makes up for a run of lost clients.
    bool GetBarterSuccess(const ClientData& clientData, const CarData& offeredCar, int offeredPrice) const override;
    // A tuning aid, for a car of the style asked for or a better one. Features match in the order style, year, mileage,
    // engine, transmission. The steps: the base, the features, the car's value, the cap at 1, the budget.
    ChanceSteps Test(const ChanceTestInputs& inputs = {}) const;

    float baseChance = 0.1f;
    // For a car of a cheaper style than was asked for: the first applies once for each style between them and once
    // more, the second once.
    float styleDecreaseFactor = 0.2f;
    float styleLowerSegmentFactor = 0.4f;
    float minimumEndChanceStyleMatching = 0.5f;
    float minimumEndChanceStyleNotMatching = 0.1f;

    // The weights come with the remote configuration, not from the data file.
    void Fields(JsonArchive& json) {
        JSON_EACH(json, baseChance, styleDecreaseFactor, styleLowerSegmentFactor, minimumEndChanceStyleMatching,
                  minimumEndChanceStyleNotMatching)
    }
    void Validate(const JsonArchive& json) const;

private:
    float FeatureScore(const CarData& requested, const CarData& offered) const;
};

}  // namespace torvane
