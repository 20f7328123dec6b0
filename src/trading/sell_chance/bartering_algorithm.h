// A sell-chance model: how likely a client is to buy a car at a price, and whether the client does. BarteringConfig
// owns the models and names the one in force.
#pragma once

#include <array>

#include "core/profile/client_data.h"

namespace torvane {

// An offer in bare numbers, for trying out a model's tuning without a client or a car.
struct ChanceTestInputs {
    int testOfferedPrice = 2000;
    int testMarketPrice = 2000;
    int testClientBudget = 2000;
    int testMatchingFeatures = 4;  // Of five.
    int testRefusals = 0;
};

// How a model arrives at a chance: the running figure after each of its five steps, then the result within its limits.
struct ChanceSteps {
    std::array<float, 5> chances{};
    float resultChance = 0;
};

class BarteringAlgorithm {
public:
    virtual ~BarteringAlgorithm() = default;

    // From 0 to 1: what the player is shown.
    virtual float GetBuyChance(const ClientData& clientData, const CarData& offeredCar, int offeredPrice) const = 0;
    // Rolls the client's decision.
    virtual bool GetBarterSuccess(const ClientData& clientData, const CarData& offeredCar, int offeredPrice) const = 0;

    // The share of the five features (style, year, engine, transmission, mileage) in which the offer will do.
    static float GetMatch(const CarData& requested, const CarData& offered);
};

namespace Utility {
// The chance of selling the car to that client at its market value.
float GetMatchRate(const CarData& car, const ClientData& client);
}  // namespace Utility

}  // namespace torvane
