// The yard on the map in which the player's cars stand. A child of the map's world.
#pragma once

#include <vector>

#include "core/cars/car_data.h"
#include "platform/scene3d/node3d.h"

namespace torvane {

class CarModel;

class GarageSlot : public Node3D {
public:
    using Node3D::Node3D;

    // Null leaves the bay empty.
    void ShowCar(const CarPtr& carData);

private:
    CarPtr currentCarData;
    Handle<CarModel> currentCarModel;
};

class MapGarage : public Node3D {
public:
    explicit MapGarage(Vec2 at);

    void RefreshCars();

private:
    void Awake() override;

    std::vector<GarageSlot*> garageSlots;
};

}  // namespace torvane
