// What a new player starts with, and the factors of a car's market value. Reached through Config<InventoryConfig>().
#pragma once

#include "core/profile/garage_data.h"
#include "platform/json/config.h"

namespace torvane {

struct InventoryConfig {
    static constexpr const char* kFile = "config/inventory.json";

    int initialSoftCurrency = 2000;
    int initialPremiumCurrency = 2000;
    int minCarAge = 1;
    int maxCarAge = 5;
    float carFirstYearFactor = 0.7f;
    float carBaseYearFactor = 0.9f;  // For each further year.
    float carEngineFactor = 1.1f;    // For each step up the list of engines.
    float carTransmissionFactor = 1.05f;
    float carMileageFactor = 0.995f;  // For each thousand miles.
    std::vector<GarageData> initialGaragesData;

    void Fields(JsonArchive& json);
    void Validate(const JsonArchive& json) const;
};

}  // namespace torvane
