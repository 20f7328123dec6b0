/*
 * Stores a polyline with the running distance and a heading at each point, so that PoseAt can turn
 * a distance driven into a smooth pose. Connect links lanes and crossings into the network that
 * cars follow.
 */
#include "platform/traffic/traffic_route.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/glm.hpp>

namespace torvane {

TrafficRoute::TrafficRoute(Kind kind, const std::vector<glm::vec2>& points, float speedLimit)
    : kind(kind), speedLimit(speedLimit) {
    if (points.size() < 2) throw std::invalid_argument("A traffic route needs at least two waypoints");
    for (size_t i = 0; i < points.size(); ++i) {
        waypoints.push_back({.position = points[i], .route = this});
        distances.push_back(i == 0 ? 0 : distances.back() + glm::distance(points[i - 1], points[i]));
        // Inner points take the direction between their two neighbours, which rounds off corners:
        // (0,0), (1,0), (1,1) gives the middle one a diagonal heading. Those neighbours must not
        // coincide.
        headings.push_back(glm::normalize(points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1]));
    }
    const glm::vec2 first = headings.front(), last = headings.back();
    // Only the first and last headings count, so this is an average for the whole route.
    curvature = std::atan2(first.x * last.y - first.y * last.x, glm::dot(first, last)) / Length();
}

TrafficPose TrafficRoute::PoseAt(float distance) const {
    if (distance <= 0) return {waypoints.front().position + headings.front() * distance, headings.front()};
    if (distance >= Length()) {
        return {waypoints.back().position + headings.back() * (distance - Length()), headings.back()};
    }
    // Finds the first point beyond the distance, so the divisor below is above zero.
    const size_t to = std::upper_bound(distances.begin(), distances.end(), distance) - distances.begin();
    const float t = (distance - distances[to - 1]) / (distances[to] - distances[to - 1]);
    return {glm::mix(waypoints[to - 1].position, waypoints[to].position, t),
            glm::normalize(glm::mix(headings[to - 1], headings[to], t))};
}

void TrafficRoute::Connect(TrafficRoute& crossing, TrafficRoute& exitLane) {
    crossings.push_back(&crossing);
    LastWaypoint().onReachRoutePoints.push_back(&crossing.FirstWaypoint());
    crossing.entry = this;
    crossing.exit = &exitLane;
    crossing.LastWaypoint().onReachRoutePoints = {&exitLane.FirstWaypoint()};
}

}  // namespace torvane
