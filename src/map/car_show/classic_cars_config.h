// The collection of classic cars.
#pragma once

#include "core/cars/car_data.h"

namespace torvane {

struct ClassicCarsConfig {
    static constexpr const char* kFile = "config/classic_cars.json";

    // In display order. The first is the mayor's gift.
    std::vector<ClassicCarData> classicCarDatas;

    JSON_FIELDS(classicCarDatas)
    void Validate(const JsonArchive& json) const;
};

}  // namespace torvane
