// Drives cars along routes on a flat town. Owned by whoever shows the traffic, who also steps it.
//
// Cars follow the one ahead, and enter a junction only with leave. Leave is given when the light is green, no barrier
// is up, no car holds a crossing that could touch theirs, and the lane beyond has room for the whole car. So nobody
// waits inside a junction, and a driver who finds no room for a while tries another way, which undoes gridlock.
#pragma once

#include <deque>
#include <functional>

#include "platform/traffic/traffic_car.h"
#include "platform/traffic/traffic_light.h"
#include "platform/traffic/traffic_physics.h"

namespace torvane {

class TrafficSystem {
public:
    // `pick(n)` draws a number from 0 to n - 1.
    explicit TrafficSystem(std::function<int(int)> pick);

    TrafficRoute& AddRoute(TrafficRoute::Kind kind, const std::vector<glm::vec2>& points, float speedLimit);
    TrafficLight& AddLight(const TrafficLight::Timing& timing) { return lights.emplace_back(timing); }
    TrafficBarrier& AddBarrier() { return barriers.emplace_back(); }
    TrafficTrigger& AddTrigger(glm::vec2 centre, glm::vec2 size) { return physics.AddTrigger(centre, size); }
    // Works out which of one junction's crossings exclude each other.
    static void JoinCrossings(const std::vector<TrafficRoute*>& crossings);

    // Puts a car, from the pool if one is there, on a lane; null when it would land on another.
    TrafficCar* SpawnVehicle(TrafficRoute& lane, float distance = 0);
    void MoveToPool(TrafficCar& car);
    bool IsAnyCarWithin(glm::vec2 centre, float radius) const { return physics.IsAnyCarWithin(centre, radius); }
    // Pooled ones included.
    const std::deque<TrafficCar>& Cars() const { return cars; }

    void Step(float seconds);

    Event<TrafficCar&> vehicleSpawned;

private:
    void Drive(TrafficCar& car, float seconds);
    void Advance(TrafficCar& car, float travelled);
    void ChooseCrossing(TrafficCar& car);
    void AskForLeave(TrafficCar& car, float seconds);
    static void LeaveLine(const TrafficCar& car);
    static bool HasRoom(const TrafficRoute& lane);
    static float DistanceToCarAhead(const TrafficCar& car);

    std::function<int(int)> pick;
    std::deque<TrafficRoute> routes;
    std::deque<TrafficLight> lights;
    std::deque<TrafficBarrier> barriers;
    std::deque<TrafficCar> cars;
    TrafficPhysics physics;
    float sinceTriggers = 0;
};

}  // namespace torvane
