// Cars of the shipped catalogue, for the tests of the viewer and the pictures.
#pragma once

#include <algorithm>

#include "core/cars/cars_config.h"

namespace torvane {

// The first truck, in one of its colours.
inline CarPtr SampleCar(int color = 0) {
    const CarType& trucks = Config<CarsConfig>().TypeOf(CarData::Style::Truck);
    auto car = std::make_shared<CarData>();
    car->carName = trucks.carSpecifications[0].carName;
    car->colorKey = trucks.availableColors.at(color).name;
    return car;
}

inline CarPtr SampleUniqueCar() {
    CarPtr car = SampleCar();
    car->carName = std::ranges::find(car->GetCarType().carSpecifications, true, &CarSpecification::isUnique)->carName;
    car->isUnique = true;
    return car;
}

}  // namespace torvane
