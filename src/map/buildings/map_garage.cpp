/*
 * Shows the player's cars in the yard: Awake makes a slot for each bay, and RefreshCars gives each
 * slot the car at the same index, or null past the last car.
 */
#include "map/buildings/map_garage.h"

#include "core/inventory/inventory_manager.h"
#include "map/cars/town_car_model.h"
#include "map/scenery/landmarks.h"

namespace torvane {

void GarageSlot::ShowCar(const CarPtr& carData) {
    if (carData == currentCarData) return;
    if (currentCarModel) currentCarModel->Destroy();
    currentCarData = carData;
    if (!carData) return;
    CarModel& model = AddTownCarModel(*this, carData, CarDetail::Town);
    // ShowCar returns early for the car it already shows, so a new colour reaches the model
    // through this event.
    carData->ColorChanged.Subscribe(model, [&model] { model.Repaint(*model.currentCarData); });
    currentCarModel = model;
}

MapGarage::MapGarage(Vec2 at) : Node3D({at.x, kKerbHeight, at.y}) {}

void MapGarage::Awake() {
    for (const Vec3 bay : landmarks::GarageBays()) garageSlots.push_back(&Add<GarageSlot>(bay));
}

void MapGarage::RefreshCars() {
    const std::vector<CarPtr>& cars = InventoryManager::Profile().cars;
    for (size_t i = 0; i < garageSlots.size(); ++i) garageSlots[i]->ShowCar(i < cars.size() ? cars[i] : nullptr);
}

}  // namespace torvane
