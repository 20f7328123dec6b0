/*
 * Counts the cars inside a zone and swaps one waypoint's route points for the limited set while
 * the count is above the limit.
 */
#include "map/traffic/traffic_balancer.h"

namespace torvane {

TrafficBalancer::TrafficBalancer(TrafficTrigger& zone, int maxCarsInTrigger, TrafficWaypoint& balancedWaypoint,
                                 std::vector<TrafficWaypoint*> limitedNextWaypoints)
    : maxCarsInTrigger(maxCarsInTrigger),
      balancedWaypoint(balancedWaypoint),
      regularNextWaypoints(balancedWaypoint.onReachRoutePoints),
      limitedNextWaypoints(std::move(limitedNextWaypoints)) {
    zone.entered.Subscribe(*this, [this](TrafficCar&) { Count(1); });
    zone.left.Subscribe(*this, [this](TrafficCar&) { Count(-1); });
}

void TrafficBalancer::Count(int change) {
    cars += change;
    // The limit itself still counts as regular: with a limit of 3 the fourth car switches the
    // waypoint, and the next car to leave switches it back.
    balancedWaypoint.onReachRoutePoints = cars > maxCarsInTrigger ? limitedNextWaypoints : regularNextWaypoints;
}

}  // namespace torvane
