// Sends cars another way at a waypoint while a zone is crowded. Owned by the town's traffic.
#pragma once

#include <vector>

#include "platform/runtime/owner.h"
#include "platform/traffic/traffic_physics.h"

namespace torvane {

class TrafficBalancer : public Owner {
public:
    // The waypoint's present route points are the regular ones.
    TrafficBalancer(TrafficTrigger& zone, int maxCarsInTrigger, TrafficWaypoint& balancedWaypoint,
                    std::vector<TrafficWaypoint*> limitedNextWaypoints);

private:
    void Count(int change);

    int maxCarsInTrigger;
    TrafficWaypoint& balancedWaypoint;
    std::vector<TrafficWaypoint*> regularNextWaypoints;
    std::vector<TrafficWaypoint*> limitedNextWaypoints;
    int cars = 0;
};

}  // namespace torvane
