/*
 * Names the fields of a new player's starting values and of the car value factors, and checks
 * their ranges and the order of the garages.
 */
#include "core/inventory/inventory_config.h"

#include <algorithm>

namespace torvane {

void InventoryConfig::Fields(JsonArchive& json) {
    JSON_EACH(json, initialSoftCurrency, initialPremiumCurrency, minCarAge, maxCarAge, carFirstYearFactor,
              carBaseYearFactor, carEngineFactor, carTransmissionFactor, carMileageFactor, initialGaragesData)
}

void InventoryConfig::Validate(const JsonArchive& json) const {
    json.Require(initialSoftCurrency >= 0 && initialPremiumCurrency >= 0, "a new player cannot start in debt");
    json.Require(minCarAge >= 1 && minCarAge <= maxCarAge, "minCarAge must lie between 1 and maxCarAge");
    json.Require(
        std::min({carFirstYearFactor, carBaseYearFactor, carEngineFactor, carTransmissionFactor, carMileageFactor}) > 0,
        "every factor must be positive");
    // The length is tested first, because the loop uses each garage's style as an index into this
    // list.
    json.Require(initialGaragesData.size() == CarData::kStyleCount, "initialGaragesData needs a garage for each style");
    for (const GarageData& garage : initialGaragesData) {
        // Comparing addresses shows that each garage sits at the index of its style. It also
        // catches duplicates: a second garage of style 1 at index 2 is compared with the one at
        // index 1 and refused.
        json.Require(
            &initialGaragesData[static_cast<std::size_t>(garage.garageType)] == &garage && garage.slots > 0,
            "initialGaragesData: the " + NameOf(garage.garageType) + " garage is out of order or has no slots");
    }
}

}  // namespace torvane
