// A second-hand car in the town's traffic, which can be tapped and haggled for. The MapManager makes one for each
// vehicle that the traffic spawns, and destroys it when the vehicle goes back to the pool: hold it by Handle.
#pragma once

#include <array>

#include "core/cars/car_data.h"
#include "platform/scene3d/node3d.h"

namespace torvane {

class CarModel;
class Collider;
class MapManager;
class TrafficCar;

class MapCar : public Node3D {
public:
    static constexpr int kLayer = 12;

    MapCar(MapManager& map, TrafficCar& trafficCar) : trafficCar(trafficCar), map(map) {}

    // The car that the unique client is waiting for when one is due, else a random one.
    CarPtr GetCarData() const;
    void SpawnCar(CarPtr data);
    void ReplaceCar();
    // Vanishes in a puff of smoke.
    void BuyCar();
    // Stops the car and removes all that can be seen or tapped of it.
    void TakeOffMap();

    // The car in focus is shown in full detail, and is never replaced by a zone or by the unique car.
    void SetPreviewed(bool previewed);
    bool IsPreviewed() const { return isPreviewed; }
    bool IsDestroyed() const { return destroyed; }

    void StartBlinking();
    void StopBlinking();
    // Brings the model and its wheels to where the traffic has the car.
    void FollowTraffic();

    TrafficCar& trafficCar;
    CarPtr carData;
    CarModel* carModel = nullptr;  // null once the car is destroyed
    // Set as soon as the player bargains: the seller will not talk a second time.
    bool isDisabledForBuying = false;
    int clientSpriteIndex = 0;

private:
    struct Wheel {
        Node3D* node = nullptr;
        float radius = 1;
    };

    void Awake() override;
    void OnTapped();
    void BuildModel();
    void RemoveModel();
    void SetupTrafficCar();
    void SetupWheel(int index, std::string_view objName, std::string_view altObjName, Node& wheelParent);
    void AddAura();
    Routine BlinkingCoroutine();
    Routine CheckBreaking();
    Routine CheckMovement();

    MapManager& map;
    Collider* touchTrigger = nullptr;
    Handle<Node3D> aura;
    std::array<Wheel, 4> wheels;  // front right, front left, rear right, rear left
    Task blinking;
    bool isPreviewed = false;
    bool isBraking = false;
    bool destroyed = false;
};

}  // namespace torvane
