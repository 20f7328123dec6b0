// What clients ask for, and how they weigh an offer. Reached through Config<BarteringConfig>().
#pragma once

#include "platform/json/config.h"
#include "trading/sell_chance/bartering_algorithm_v2.h"
#include "trading/sell_chance/simple_bartering_algorithm.h"

namespace torvane {

enum class SellChanceModel { V2, Simple };
JSON_ENUM(SellChanceModel, V2, Simple)

struct OfferBounds {
    int min = 0;
    int max = 0;
};

struct BarteringConfig {
    static constexpr const char* kFile = "config/bartering.json";

    const BarteringAlgorithm& Algorithm() const;
    // The range of the price slider.
    OfferBounds GetNegotiationOfferBounds(int budget) const;

    SellChanceModel barteringAlgorithm = SellChanceModel::V2;
    BarteringAlgorithmV2 algorithmV2;
    SimpleBarteringAlgorithm simpleAlgorithm;
    float minOfferMultiplier = 0.25f;
    float maxOfferMultiplier = 2;
    // The percentage of clients who ask for one of the player's cars, and the further one who ask for one like it.
    int clientWithMatchingCarProportion = 80;
    int clientWithMatchingStyleProportion = 80;
    // The cash from which other clients may ask for each style after the first.
    std::vector<int> carStyleBudgetThresholds;

    JSON_FIELDS(barteringAlgorithm, algorithmV2, simpleAlgorithm, minOfferMultiplier, maxOfferMultiplier,
                clientWithMatchingCarProportion, clientWithMatchingStyleProportion, carStyleBudgetThresholds)
    void Validate(const JsonArchive& json) const;
};

}  // namespace torvane
