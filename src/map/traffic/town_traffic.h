// The traffic kit, set up with the streets, lights and zones of the town plan. The MapManager owns and steps it.
#pragma once

#include <deque>

#include "map/town/town_config.h"
#include "map/traffic/custom_yield_trigger.h"
#include "map/traffic/traffic_balancer.h"
#include "platform/runtime/random.h"
#include "platform/traffic/street_grid.h"

namespace torvane {

class TownTraffic {
public:
    TownTraffic(const TownConfig& plan, std::uint64_t seed);

    // Spreads the plan's cars over the streets.
    void Populate();
    TrafficRoute& RespawnRoute() const { return Lane(plan.respawnFrom, plan.respawnTo); }
    const std::vector<TrafficTrigger*>& ReplacementZones() const { return replacementZones; }
    const StreetGrid& Streets() const { return streets; }

    TrafficSystem system;

private:
    TrafficRoute& Lane(JunctionId from, JunctionId to) const;
    void AddYield(const TownTrafficPlan::Yield& yield);
    void AddBalancer(const TownTrafficPlan::Balancer& balancer);

    const TownTrafficPlan& plan;
    // Drivers choose their turns from a stream of their own, so that traffic never shifts the game's other draws.
    Random random;
    StreetGrid streets;
    std::deque<CustomYieldTrigger> yields;
    std::deque<TrafficBalancer> balancers;
    std::vector<TrafficTrigger*> replacementZones;
};

}  // namespace torvane
