/*
 * Checks a loaded town plan before traffic is built from it: the streets first, then each junction
 * that the traffic rules name. The later checks are made of two small tests, whether a junction
 * lies on the grid and whether two junctions are direct neighbours.
 */
#include "map/town/town_config.h"

#include <algorithm>
#include <cstdlib>

namespace torvane {

void TownConfig::Validate(const JsonArchive& json) const {
    const auto spaced = [](const std::vector<float>& streets) {
        constexpr float kShortestBlock = 30;  // leaves a lane room for a car between the junctions
        const auto tooClose = [](float a, float b) { return b - a < kShortestBlock; };
        // Equal or falling streets fail too, as their difference is below 30: 0, 40, 65 is refused
        // for the gap of 25.
        return streets.size() >= 2 && std::ranges::adjacent_find(streets, tooClose) == streets.end();
    };
    json.Require(spaced(columns) && spaced(rows), "columns and rows must each be two or more, rising by 30 or more");

    const auto exists = [&](JunctionId id) {
        return id.x >= 0 && id.x < std::ssize(columns) && id.y >= 0 && id.y < std::ssize(rows);
    };
    const auto joined = [&](JunctionId a, JunctionId b) {
        // One step along one axis: [1, 2] joins [2, 2], but not [2, 3], which is two steps away,
        // nor itself, which is none.
        return exists(a) && exists(b) && std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
    };
    json.Require(std::ranges::all_of(traffic.lights, exists) && std::ranges::all_of(traffic.replacementZones, exists),
                 "a light or a replacement zone lies outside the street grid");
    json.Require(joined(traffic.respawnFrom, traffic.respawnTo), "the respawn lane must join neighbouring junctions");
    for (const auto& yield : traffic.yields) {
        // `to` is optional and is checked just when present; without it the yield holds for all
        // ways out of the junction.
        json.Require(joined(yield.junction, yield.priority) && joined(yield.junction, yield.from) &&
                         yield.from != yield.priority && (!yield.to || joined(yield.junction, *yield.to)),
                     "a yield must name different neighbours of its junction");
    }
    for (const auto& balancer : traffic.balancers) {
        json.Require(joined(balancer.junction, balancer.from) && joined(balancer.junction, balancer.busy),
                     "a balancer must name neighbours of its junction");
    }
}

}  // namespace torvane
