#include "core/remote/parameters.h"

#include <algorithm>

#include "core/cars/car_data.h"

namespace torvane {
namespace {

template <class Number>
bool AllPositive(const std::vector<Number>& values) {
    return std::ranges::all_of(values, [](Number value) { return value > 0; });
}

}  // namespace

void DailySpinData::Validate(const JsonArchive& json) const {
    json.Require(std::ranges::all_of(rewardTypes, IsKnown<DailyRewardType>), "rewardTypes holds an unknown kind");
    json.Require(std::ranges::none_of(rewardAmounts, [](int amount) { return amount < 0; }),
                 "rewardAmounts holds a negative amount");
}

void Parameters::Fields(JsonArchive& json) {
    JSON_EACH(json, gemAmounts, cashPrices, cashAmounts, carEngineFactor, carTransmissionFactor, carMileageFactor,
              auctionPriceIncreaseFactor, typeWeight, yearWeight, mileageWeight, engineWeight, drivetrainWeight,
              economyData, dailySpinData, startingPriceMultipliers, carSpecifications, notificationsEnabled,
              speedUpCashOptionEnabled, additionalIapEnabled, clientWithMatchingCarProportion,
              clientWithMatchingStyleProportion, notificationMessage, numberOfAdvertisingCampaigns, allGaragesUnlocked,
              buyNowOptionFactor, carShowDuration, skipTutorialEnabled, containersInterval, allowRatePopup,
              whatsNewMessages, welcomePackDurationInMinutes)
}

void Parameters::Validate(const JsonArchive& json) const {
    const Parameters defaults;
    for (const auto& [name, packs] : {std::pair{"gemAmounts", &Parameters::gemAmounts},
                                      {"cashPrices", &Parameters::cashPrices},
                                      {"cashAmounts", &Parameters::cashAmounts}}) {
        json.Require((this->*packs).size() >= (defaults.*packs).size() && AllPositive(this->*packs),
                     std::string(name) + " needs a positive value for each pack");
    }
    json.Require(cashPrices.size() == cashAmounts.size(), "cashPrices and cashAmounts differ in length");
    json.Require(startingPriceMultipliers.empty() || (std::ssize(startingPriceMultipliers) >= CarData::kStyleCount &&
                                                      AllPositive(startingPriceMultipliers)),
                 "startingPriceMultipliers needs a positive value for each style");
    json.Require(std::min({typeWeight, yearWeight, mileageWeight, engineWeight, drivetrainWeight}) >= 0,
                 "a weight is negative");
    json.Require(buyNowOptionFactor > 0, "buyNowOptionFactor must be positive");
    json.Require(carShowDuration > 0, "carShowDuration must be positive");
    json.Require(containersInterval > 0, "containersInterval must be positive");
    json.Require(welcomePackDurationInMinutes > 0, "welcomePackDurationInMinutes must be positive");
}

}  // namespace torvane
