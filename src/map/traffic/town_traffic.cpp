/*
 * Builds the town's traffic from its plan: a street grid, then lights, right-of-way rules,
 * balancers and replacement zones on top of it. The rules find their lanes by pairs of
 * neighbouring junctions, so the plan must have passed its validation. Populate then puts the
 * first cars on random lanes.
 */
#include "map/traffic/town_traffic.h"

namespace torvane {
namespace {

constexpr float kGreenWave = 3;  // seconds between one junction's lights and the next one's
constexpr float kYieldZoneLength = 9;

StreetGrid::Junction ToJunction(JunctionId id) {
    return {id.x, id.y};
}

// A zone over the stretch between two points of a street.
TrafficTrigger& AddZone(TrafficSystem& system, Vec2 from, Vec2 to, float width) {
    // The width is a least size on both axes: from (10, 0) to (10, 30) with width 1 gives a zone
    // of 1 by 30 around (10, 15).
    return system.AddTrigger((from + to) / 2.0f, glm::max(glm::abs(to - from), Vec2(width)));
}

}  // namespace

TownTraffic::TownTraffic(const TownConfig& town, std::uint64_t seed)
    : system([this](int count) { return random.Range(0, count); }),
      plan(town.traffic),
      random(seed),
      streets(system, town.columns, town.rows) {
    for (const JunctionId id : plan.lights)
        streets.AddLights(ToJunction(id), kGreenWave * static_cast<float>(id.x + id.y));
    for (const auto& yield : plan.yields) AddYield(yield);
    for (const auto& balancer : plan.balancers) AddBalancer(balancer);
    for (const JunctionId id : plan.replacementZones) {
        replacementZones.push_back(&system.AddTrigger(streets.Centre(ToJunction(id)), Vec2(StreetGrid::kSetback)));
    }
}

void TownTraffic::Populate() {
    std::vector<TrafficRoute*> lanes = streets.Lanes();
    random.Shuffle(lanes);
    // At most one car per lane, so 60 planned cars on 48 lanes become 48. The shuffle must come
    // first, or the cut would always leave the same lanes empty.
    lanes.resize(std::min<size_t>(lanes.size(), plan.carCount));
    for (TrafficRoute* lane : lanes) system.SpawnVehicle(*lane, random.Range(0.0f, lane->Length()));
}

TrafficRoute& TownTraffic::Lane(JunctionId from, JunctionId to) const {
    return streets.Lane(ToJunction(from), ToJunction(to));
}

void TownTraffic::AddYield(const TownTrafficPlan::Yield& yield) {
    TrafficBarrier& barrier = system.AddBarrier();
    for (TrafficRoute* crossing : Lane(yield.from, yield.junction).Crossings()) {
        // The barrier hangs on the ways across the junction, not on the lane before it. With `to`
        // given, cars bound elsewhere are not held up.
        if (!yield.to || crossing->Exit() == &Lane(yield.junction, *yield.to)) crossing->barriers.push_back(&barrier);
    }
    const TrafficRoute& lane = Lane(yield.priority, yield.junction);
    // Covers the last 9 metres before the junction: on a lane of 40 metres, from 31 to 40.
    TrafficTrigger& zone =
        AddZone(system, lane.PoseAt(lane.Length() - kYieldZoneLength).position, lane.PoseAt(lane.Length()).position, 1);
    // The light is the one on the priority lane, so cars waiting there at red do not hold up the
    // others.
    yields.emplace_back(zone, std::vector{&barrier}, lane.light);
}

void TownTraffic::AddBalancer(const TownTrafficPlan::Balancer& balancer) {
    TrafficRoute& lane = Lane(balancer.from, balancer.junction);
    std::vector<TrafficWaypoint*> otherWays;
    for (TrafficRoute* crossing : lane.Crossings()) {
        // Collects the ways that avoid the busy street, as choices for the cars to be diverted.
        if (crossing->Exit() != &Lane(balancer.junction, balancer.busy))
            otherWays.push_back(&crossing->FirstWaypoint());
    }
    // With no other way out there is nowhere to send them, so no balancer is made.
    if (otherWays.empty()) return;
    // Spans the busy street from junction centre to junction centre, so cars still on the crossing
    // may count as well.
    TrafficTrigger& zone = AddZone(system, streets.Centre(ToJunction(balancer.junction)),
                                   streets.Centre(ToJunction(balancer.busy)), 2 * StreetGrid::kLaneOffset);
    balancers.emplace_back(zone, balancer.maxCars, lane.LastWaypoint(), std::move(otherWays));
}

}  // namespace torvane
