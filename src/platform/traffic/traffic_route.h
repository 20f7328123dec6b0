// One stretch that cars drive from end to end: a lane of a street, or one way through a junction.
// Routes are owned by the TrafficSystem and keep their addresses for its life.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace torvane {

class TrafficCar;
class TrafficLight;
class TrafficRoute;

// A place and a unit heading on the ground; the two components are the world's x and z.
struct TrafficPose {
    glm::vec2 position{0};
    glm::vec2 heading{1, 0};
};

struct TrafficWaypoint {
    glm::vec2 position{0};
    TrafficRoute* route = nullptr;
    // On a route's last waypoint: the first waypoints of the routes that a car picks from.
    std::vector<TrafficWaypoint*> onReachRoutePoints;
};

// Keeps cars from entering a route while it is active.
struct TrafficBarrier {
    bool active = false;
};

class TrafficRoute {
public:
    enum class Kind { Lane, Crossing };

    TrafficRoute(Kind kind, const std::vector<glm::vec2>& points, float speedLimit);
    TrafficRoute(const TrafficRoute&) = delete;
    TrafficRoute& operator=(const TrafficRoute&) = delete;

    bool IsLane() const { return kind == Kind::Lane; }
    float Length() const { return distances.back(); }
    TrafficWaypoint& FirstWaypoint() { return waypoints.front(); }
    TrafficWaypoint& LastWaypoint() { return waypoints.back(); }

    // Distances before the start or past the end continue in a straight line.
    TrafficPose PoseAt(float distance) const;

    // Leads this lane through `crossing` into `exitLane`.
    void Connect(TrafficRoute& crossing, TrafficRoute& exitLane);
    // Of a crossing: the lanes before and after it.
    TrafficRoute* Entry() const { return entry; }
    TrafficRoute* Exit() const { return exit; }
    // Of a lane: every way through the junction at its end.
    const std::vector<TrafficRoute*>& Crossings() const { return crossings; }

    TrafficLight* light = nullptr;                // of a lane: the light at its end
    std::vector<const TrafficBarrier*> barriers;  // of a crossing

private:
    friend class TrafficSystem;

    Kind kind;
    float speedLimit;
    // Radians of heading gained per unit driven; positive to the right.
    float curvature = 0;
    std::vector<TrafficWaypoint> waypoints;
    std::vector<float> distances;
    std::vector<glm::vec2> headings;
    TrafficRoute* entry = nullptr;
    TrafficRoute* exit = nullptr;
    std::vector<TrafficRoute*> crossings;

    std::vector<TrafficCar*> cars;            // front car first
    std::vector<TrafficRoute*> conflicts;     // crossings whose cars could touch this one's
    int claims = 0;                           // cars that are in this crossing, or have leave to enter it
    int expected = 0;                         // cars with leave to enter this lane that are not on it yet
    const TrafficCar* firstInLine = nullptr;  // the car that only other cars keep out of this crossing
};

}  // namespace torvane
