// Puts a car's model into the town, painted and with a shadow under it.
#pragma once

#include "ui/car_view/car_model.h"

namespace torvane {

CarModel& AddTownCarModel(Node3D& parent, const CarPtr& carData, CarDetail detail);

}  // namespace torvane
