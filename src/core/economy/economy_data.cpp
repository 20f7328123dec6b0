/*
 * Names the fields of the economy's configuration for the JSON archive and checks the values
 * against fixed ranges. Lists with one value per car style go through a shared helper that tests
 * the length, the lowest and the highest value; single numbers are tested on their own. Several of
 * the limits come from economy_limits.h, so a change there also moves what is accepted here. The
 * check of the paint colours reads the cars' configuration too, which has to be available by then.
 */
#include "core/economy/economy_data.h"

#include <algorithm>

#include "core/cars/cars_config.h"
#include "core/economy/economy_limits.h"

namespace torvane {
namespace {

// The remote configuration may replace the record, so the ranges in which the game works are checked here.
constexpr int kLongestRentInMinutes = economy_limits::kLongestMinutes;
constexpr int kHighestCashPrice = economy_limits::kMostCash;
constexpr int kHighestGemPrice = economy_limits::kMostGems;
constexpr float kHighestSlotPriceMultiplier = 10;
constexpr int kLongestPaintTimeInSeconds = economy_limits::kLongestSeconds;
constexpr int kHighestGemValue = 1'000'000;

// Number is deduced from the list and from the bound alike, so both must have the same type: the
// slot multipliers are floats and need a float bound.
template <class Number>
void RequireForEachStyle(const JsonArchive& json, const std::string& name, const std::vector<Number>& values,
                         Number highest) {
    // The length is tested before the extremes, since min and max of an empty range are undefined.
    // A list longer than the number of styles passes.
    json.Require(std::ssize(values) >= CarData::kStyleCount, name + " needs a value for each style");
    json.Require(std::ranges::min(values) >= 0, name + " holds a negative value");
    json.Require(std::ranges::max(values) <= highest, fmt::format("{} holds a value above {}", name, highest));
}

}  // namespace

void ColorData::Validate(const JsonArchive& json) const {
    json.Require(percentagePaintPrice >= 0 && percentagePaintPrice <= 1, "percentagePaintPrice must be 0 to 1");
    json.Require(paintTimeInSeconds >= 0 && paintTimeInSeconds <= kLongestPaintTimeInSeconds,
                 fmt::format("paintTimeInSeconds must be 0 to {}", kLongestPaintTimeInSeconds));
    // The paint factor multiplies the car's value.
    json.Require(percentageIncreaseMarketPrice >= 0.5f && percentageIncreaseMarketPrice <= 3,
                 "percentageIncreaseMarketPrice must be 0.5 to 3");
}

void EconomyData::Fields(JsonArchive& json) {
    JSON_EACH(json, garagePrices, garagePremiumPrices, garageRentSoftPrices, garageRentPremiumPrices,
              garageRentTimeInMinutes, garageSlotBasePrices, garageSlotPriceMultipliers,
              clientSpeedUpPremiumCurrencyPrice, clientSpeedUpSoftCurrencyPrice, auctionsSpeedUpPremiumCurrencyPrice,
              auctionsSpeedUpSoftCurrencyPrice, gemValue, colorData)
}

void EconomyData::Validate(const JsonArchive& json) const {
    RequireForEachStyle(json, "garagePrices", garagePrices, kHighestCashPrice);
    RequireForEachStyle(json, "garagePremiumPrices", garagePremiumPrices, kHighestGemPrice);
    RequireForEachStyle(json, "garageRentSoftPrices", garageRentSoftPrices, kHighestCashPrice);
    RequireForEachStyle(json, "garageRentPremiumPrices", garageRentPremiumPrices, kHighestGemPrice);
    RequireForEachStyle(json, "garageSlotBasePrices", garageSlotBasePrices, kHighestCashPrice);
    RequireForEachStyle(json, "garageSlotPriceMultipliers", garageSlotPriceMultipliers, kHighestSlotPriceMultiplier);
    // Zero is refused here, though it is accepted for the prices. The upper end is 604,800 / 60 =
    // 10,080 minutes.
    json.Require(garageRentTimeInMinutes > 0 && garageRentTimeInMinutes <= kLongestRentInMinutes,
                 "garageRentTimeInMinutes is out of range");
    json.Require(std::min({clientSpeedUpPremiumCurrencyPrice, clientSpeedUpSoftCurrencyPrice,
                           auctionsSpeedUpPremiumCurrencyPrice, auctionsSpeedUpSoftCurrencyPrice}) >= 0,
                 "a speed-up has a negative price");
    json.Require(std::max(clientSpeedUpPremiumCurrencyPrice, auctionsSpeedUpPremiumCurrencyPrice) <= kHighestGemPrice &&
                     std::max(clientSpeedUpSoftCurrencyPrice, auctionsSpeedUpSoftCurrencyPrice) <= kHighestCashPrice,
                 "a speed-up price is too high");
    // CashToGems divides by gemValue, so 0 must not get through.
    json.Require(gemValue > 0 && gemValue <= kHighestGemValue,
                 fmt::format("gemValue must be 1 to {}", kHighestGemValue));
    // Colours are matched by position, so the type with the most colours sets the length needed:
    // with types of 4 and 6 colours, 6 entries pass and 5 do not.
    for (const CarType& type : Config<CarsConfig>().carTypes) {
        json.Require(colorData.size() >= type.availableColors.size(),
                     "colorData needs an entry for each colour of the type " + NameOf(type.style));
    }
}

}  // namespace torvane
