// The prices of garages, slots, speed-ups and paint. The remote configuration may replace the record as a whole.
#pragma once

#include "platform/json/json.h"

namespace torvane {

// The terms of the paint colour at one position of every car type's colours.
struct ColorData {
    float percentagePaintPrice = 0;  // A share of the car's value: 0.05 is 5%.
    int paintTimeInSeconds = 0;
    float percentageIncreaseMarketPrice = 0;  // A factor on the car's value: 1.1 adds 10%.

    JSON_FIELDS(percentagePaintPrice, paintTimeInSeconds, percentageIncreaseMarketPrice)
    void Validate(const JsonArchive& json) const;
};

struct EconomyData {
    // By car style.
    std::vector<int> garagePrices;
    std::vector<int> garagePremiumPrices;
    std::vector<int> garageRentSoftPrices;
    std::vector<int> garageRentPremiumPrices;
    std::vector<int> garageSlotBasePrices;
    std::vector<float> garageSlotPriceMultipliers;

    int garageRentTimeInMinutes = 0;
    int clientSpeedUpPremiumCurrencyPrice = 0;
    int clientSpeedUpSoftCurrencyPrice = 0;
    int auctionsSpeedUpPremiumCurrencyPrice = 0;
    int auctionsSpeedUpSoftCurrencyPrice = 0;
    int gemValue = 10'000;  // The cash that one gem is worth.
    std::vector<ColorData> colorData;

    void Fields(JsonArchive& json);
    void Validate(const JsonArchive& json) const;
};

struct EconomyConfig {
    static constexpr const char* kFile = "config/economy.json";

    EconomyData economyData;

    void Fields(JsonArchive& json) { json.Require(json("economyData", economyData), "economyData is missing"); }
};

}  // namespace torvane
