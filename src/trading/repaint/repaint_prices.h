// What a paint job costs, and what it does to a car's value.
#pragma once

#include "core/cars/car_data.h"

namespace torvane {

int RepaintPrice(int marketValue, const ColorData& colorData);
// A gem for every five minutes begun, within limits.
int RepaintSpeedUpGems(int secondsLeft);
int MarketValueInColor(const CarData& car, const std::string& colorKey);
// Of the job that is running, from 0 to 1.
float PaintingProgress(const CarData& car);

}  // namespace torvane
