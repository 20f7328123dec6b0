// The random cars that the game hands out. Each generator draws in a fixed order, so a seed always gives the same car.
// New cars have a paidValue of 0 unless said otherwise.
#pragma once

#include "core/cars/car_data.h"

namespace torvane::Utility {

CarPtr GetRandomCarData(const CarSpecification& model, const CarType& carType);
// A regular car of any style. When forced, a unique one that the player does not own, as long as there is one.
CarPtr GetRandomCar(bool forceUniqueCar);
// A regular car of that type.
CarPtr GetRandomCar(const CarType& carType);
CarPtr GetRandomCarOfStyle(CarData::Style style, bool canBeUnique);
// Leaves the game's other draws undisturbed.
CarPtr GetRandomCarWithSeed(const CarType& carType, int randomSeed);
// A young, plain truck, with a paidValue well below its worth.
CarPtr GetRandomInitialCar();
// Ignores case. An unknown name gives GetRandomCar(true).
CarPtr GetCarByName(std::string_view carName);
// Null when the style has no unique model.
CarPtr GetUniqueCarOfStyle(CarData::Style style);
// A record with only a name and a year, so that car widgets can show a classic.
CarPtr CreateDummyCarData(const ClassicCarData& classicCarData);

}  // namespace torvane::Utility
