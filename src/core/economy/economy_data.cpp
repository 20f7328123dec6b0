#include "core/economy/economy_data.h"

#include <algorithm>

#include "core/cars/cars_config.h"

namespace torvane {
namespace {

constexpr int kLongestRentInMinutes = std::numeric_limits<int>::max() / 60;

template <class Number>
void RequireForEachStyle(const JsonArchive& json, const std::string& name, const std::vector<Number>& values) {
    json.Require(std::ssize(values) >= CarData::kStyleCount, name + " needs a value for each style");
    json.Require(std::ranges::min(values) >= 0, name + " holds a negative value");
}

}  // namespace

void ColorData::Validate(const JsonArchive& json) const {
    json.Require(percentagePaintPrice >= 0 && paintTimeInSeconds >= 0, "the price and the time cannot be negative");
    json.Require(percentageIncreaseMarketPrice > 0, "percentageIncreaseMarketPrice must be positive");
}

void EconomyData::Fields(JsonArchive& json) {
    JSON_EACH(json, garagePrices, garagePremiumPrices, garageRentSoftPrices, garageRentPremiumPrices,
              garageRentTimeInMinutes, garageSlotBasePrices, garageSlotPriceMultipliers,
              clientSpeedUpPremiumCurrencyPrice, clientSpeedUpSoftCurrencyPrice, auctionsSpeedUpPremiumCurrencyPrice,
              auctionsSpeedUpSoftCurrencyPrice, gemValue, colorData)
}

void EconomyData::Validate(const JsonArchive& json) const {
    RequireForEachStyle(json, "garagePrices", garagePrices);
    RequireForEachStyle(json, "garagePremiumPrices", garagePremiumPrices);
    RequireForEachStyle(json, "garageRentSoftPrices", garageRentSoftPrices);
    RequireForEachStyle(json, "garageRentPremiumPrices", garageRentPremiumPrices);
    RequireForEachStyle(json, "garageSlotBasePrices", garageSlotBasePrices);
    RequireForEachStyle(json, "garageSlotPriceMultipliers", garageSlotPriceMultipliers);
    json.Require(garageRentTimeInMinutes > 0 && garageRentTimeInMinutes <= kLongestRentInMinutes,
                 "garageRentTimeInMinutes is out of range");
    json.Require(std::min({clientSpeedUpPremiumCurrencyPrice, clientSpeedUpSoftCurrencyPrice,
                           auctionsSpeedUpPremiumCurrencyPrice, auctionsSpeedUpSoftCurrencyPrice}) >= 0,
                 "a speed-up has a negative price");
    json.Require(gemValue > 0, "gemValue must be positive");
    for (const CarType& type : Config<CarsConfig>().carTypes) {
        json.Require(colorData.size() >= type.availableColors.size(),
                     "colorData needs an entry for each colour of the type " + NameOf(type.style));
    }
}

}  // namespace torvane
