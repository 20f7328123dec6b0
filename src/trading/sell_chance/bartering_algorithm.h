// A sell-chance model: how likely a client is to buy a car at a price, and whether the client does. BarteringConfig
// owns the models and names the one in force.
#pragma once

#include "core/profile/client_data.h"

namespace torvane {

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
