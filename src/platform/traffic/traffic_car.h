// A vehicle of the traffic. The TrafficSystem owns and drives it, and reuses it once it has gone to the pool.
#pragma once

#include "platform/traffic/traffic_route.h"

class b2Body;

namespace torvane {

class TrafficCar {
public:
    // The footprint that every car keeps clear.
    static constexpr float kLength = 6.2f;
    static constexpr float kWidth = 2.5f;
    static constexpr float kWheelbase = 3.4f;

    TrafficPose Pose() const { return route->PoseAt(distance); }
    // World units a second.
    float Velocity() const { return velocity; }
    // What the speedometer reads, in km/h.
    float Speed() const { return velocity * 3.6f; }
    bool IsBraking() const { return braking; }
    bool IsPooled() const { return route == nullptr; }
    const TrafficRoute* Route() const { return route; }

    // How far the wheels have rolled, and the front wheels' angle in radians, positive to the right.
    double Odometer() const { return odometer; }
    float Steering() const { return steering; }

    // The car halts where it is, and others queue behind it until it goes to the pool.
    void StopDriving() {
        driving = false;
        velocity = 0;
    }

private:
    friend class TrafficSystem;

    TrafficRoute* route = nullptr;
    TrafficRoute* nextCrossing = nullptr;  // chosen on entering a lane
    TrafficRoute* lastCrossing = nullptr;  // still claimed until the tail has left it
    bool hasLeave = false;                 // to enter nextCrossing
    bool driving = true;
    bool braking = false;
    float distance = 0;  // of the car's centre along the route
    float velocity = 0;
    float pace = 1;  // this driver's share of the speed limit
    float waited = 0;
    float waitedForRoom = 0;
    float steering = 0;
    double odometer = 0;
    b2Body* body = nullptr;
};

}  // namespace torvane
