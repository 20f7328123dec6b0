/*
 * Turns a list of street centre lines into routes held by the TrafficSystem. The constructor first
 * lays a lane each way between neighbouring junctions and keeps them by their pair of ends. It
 * then links each lane's end to the starts of the lanes leading on, which only works once all
 * lanes exist. Lane and Crossing look the routes up afterwards, and AddLights fits signals to
 * lanes already laid.
 */
#include "platform/traffic/street_grid.h"

#include <cmath>
#include <stdexcept>

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

namespace torvane {
namespace {

constexpr float kStreetSpeed = 8.5f;
constexpr float kTurnSpeed = 6;

// A straight line or a quarter circle from the end of one lane to the start of another.
std::vector<glm::vec2> PathBetween(const TrafficPose& from, const TrafficPose& to) {
    // On a grid the headings are equal or at right angles, so the dot product is about 1 or 0.
    // AddCrossings tells the two cases apart by the number of points.
    if (glm::dot(from.heading, to.heading) > 0.5f) return {from.position, to.position};
    constexpr int kSegments = 16;
    const float radius = glm::dot(to.position - from.position, from.heading);
    std::vector<glm::vec2> points;
    for (int i = 0; i <= kSegments; ++i) {
        const float angle = glm::half_pi<float>() * static_cast<float>(i) / kSegments;
        points.push_back(from.position +
                         radius * (from.heading * std::sin(angle) + to.heading * (1 - std::cos(angle))));
    }
    return points;
}

}  // namespace

StreetGrid::StreetGrid(TrafficSystem& traffic, std::vector<float> columnsX, std::vector<float> rowsZ)
    : traffic(traffic), columns(std::move(columnsX)), rows(std::move(rowsZ)) {
    std::vector<Junction> junctions;
    for (int column = 0; column < std::ssize(columns); ++column) {
        for (int row = 0; row < std::ssize(rows); ++row) junctions.push_back({column, row});
    }
    for (const Junction from : junctions) {
        for (const Junction to : Neighbours(from)) {
            const glm::vec2 along = glm::normalize(Centre(to) - Centre(from));
            const glm::vec2 side = glm::vec2(-along.y, along.x) * kLaneOffset;
            // Neighbouring centre lines must lie more than 16 apart, twice kSetback, or the lane
            // would not run forwards.
            lanes[{from, to}] = &traffic.AddRoute(
                TrafficRoute::Kind::Lane,
                {Centre(from) + side + along * kSetback, Centre(to) + side - along * kSetback}, kStreetSpeed);
        }
    }
    for (const Junction junction : junctions) AddCrossings(junction);
}

std::vector<StreetGrid::Junction> StreetGrid::Neighbours(Junction junction) const {
    const auto [column, row] = junction;
    std::vector<Junction> found;
    if (column > 0) found.push_back({column - 1, row});
    if (column + 1 < std::ssize(columns)) found.push_back({column + 1, row});
    if (row > 0) found.push_back({column, row - 1});
    if (row + 1 < std::ssize(rows)) found.push_back({column, row + 1});
    return found;
}

TrafficRoute& StreetGrid::Crossing(Junction from, Junction through, Junction to) const {
    for (TrafficRoute* crossing : Lane(from, through).Crossings()) {
        if (crossing->Exit() == &Lane(through, to)) return *crossing;
    }
    // A U-turn ends up here, as AddCrossings builds none.
    throw std::out_of_range("No such way through the junction");
}

std::vector<TrafficRoute*> StreetGrid::Lanes() const {
    std::vector<TrafficRoute*> all;
    for (const auto& [ends, lane] : lanes) all.push_back(lane);
    return all;
}

void StreetGrid::AddLights(Junction junction, float cycleStart) {
    TrafficLight::Timing timing{.cycle = 14, .green = 5.5f, .amber = 1.2f, .start = cycleStart};
    TrafficLight& alongRow = traffic.AddLight(timing);
    // Half a cycle is 7 seconds, while green and amber last 6.7, so both streets see red for 0.3
    // seconds at each change.
    timing.start += timing.cycle / 2;
    TrafficLight& alongColumn = traffic.AddLight(timing);
    for (const Junction from : Neighbours(junction)) {
        Lane(from, junction).light = from.row == junction.row ? &alongRow : &alongColumn;
    }
}

void StreetGrid::AddCrossings(Junction junction) {
    std::vector<TrafficRoute*> crossings;
    for (const Junction from : Neighbours(junction)) {
        for (const Junction to : Neighbours(junction)) {
            if (from == to) continue;
            TrafficRoute &entry = Lane(from, junction), &exit = Lane(junction, to);
            const auto path = PathBetween(entry.PoseAt(entry.Length()), exit.PoseAt(0));
            TrafficRoute& crossing =
                traffic.AddRoute(TrafficRoute::Kind::Crossing, path, path.size() == 2 ? kStreetSpeed : kTurnSpeed);
            entry.Connect(crossing, exit);
            crossings.push_back(&crossing);
        }
    }
    // Has to follow the Connect calls above, since it compares the crossings' entries and exits.
    TrafficSystem::JoinCrossings(crossings);
}

}  // namespace torvane
