/*
 * Drives the cars in small time steps, each holding to the gap ahead, the speed limit and the stop
 * line. A car nearing the end of its lane asks for leave to enter its chosen crossing. Leave adds
 * to two counters: the crossing's claims, which keep out conflicting cars, and the exit lane's
 * expected cars, which keep a place free. Advance gives these back as the car moves on, and
 * MoveToPool does so for a car taken away midway. Each route's car list stays ordered from front
 * to back.
 */
#include "platform/traffic/traffic_system.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace torvane {
namespace {

constexpr float kHalfLength = TrafficCar::kLength / 2;
constexpr float kSpacing = TrafficCar::kLength + 1.2f;  // centre to centre in a queue
constexpr float kStopMargin = kHalfLength + 0.3f;       // centre to the end of the lane
constexpr float kAcceleration = 6;
constexpr float kDeceleration = 9;
constexpr float kSteeringSpeed = 2.5f;
constexpr float kPatience = 2.5f;  // seconds without room before trying another way
constexpr float kLongestStep = 0.05f;
constexpr float kTriggerInterval = 0.125f;
constexpr float kFar = std::numeric_limits<float>::infinity();

// The speed from which a car can just slow to `finalSpeed` within `distance`.
float ApproachSpeed(float distance, float finalSpeed = 0) {
    // From v² = u² + 2ad: with 2 units left before a halt, the limit is the root of 36, so 6.
    return std::sqrt(finalSpeed * finalSpeed + 2 * kDeceleration * std::max(distance, 0.0f));
}

bool SweepsTouch(const TrafficRoute& a, const TrafficRoute& b) {
    constexpr float kStride = 1.5f, kMargin = 0.2f;
    // Running up to a stride past the length covers the route's end even when it is no multiple of
    // 1.5.
    for (float s = 0; s < a.Length() + kStride; s += kStride) {
        const TrafficPose pose = a.PoseAt(s);
        for (float t = 0; t < b.Length() + kStride; t += kStride) {
            if (TrafficPhysics::CarsOverlap(pose, b.PoseAt(t), kMargin)) return true;
        }
    }
    return false;
}

}  // namespace

// pick(n) has to return an index from 0 to n - 1, as its result goes unchecked into vectors.
TrafficSystem::TrafficSystem(std::function<int(int)> pick) : pick(std::move(pick)) {}

TrafficRoute& TrafficSystem::AddRoute(TrafficRoute::Kind kind, const std::vector<glm::vec2>& points, float speedLimit) {
    return routes.emplace_back(kind, points, speedLimit);
}

void TrafficSystem::JoinCrossings(const std::vector<TrafficRoute*>& crossings) {
    for (size_t i = 0; i < crossings.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            TrafficRoute &a = *crossings[i], &b = *crossings[j];
            // Cars from one lane simply follow each other.
            if (a.entry == b.entry || (a.exit != b.exit && !SweepsTouch(a, b))) continue;
            // Noted on both sides, as AskForLeave reads only its own crossing's list. Ways into
            // one exit conflict without a sweep test.
            a.conflicts.push_back(&b);
            b.conflicts.push_back(&a);
        }
    }
}

TrafficCar* TrafficSystem::SpawnVehicle(TrafficRoute& lane, float distance) {
    // The lane must be at least 6.5 long, or the lower bound would exceed the upper.
    distance = std::clamp(distance, kHalfLength, lane.Length() - kStopMargin);
    const auto inTheWay = [&](const TrafficCar* other) {
        // A car placed ahead of one with leave could need a crossing that conflicts with that
        // claim, and each would block the other.
        return std::abs(other->distance - distance) < kSpacing || (other->hasLeave && other->distance < distance);
    };
    if (lane.expected > 0 || !HasRoom(lane) || std::ranges::any_of(lane.cars, inTheWay)) return nullptr;

    const auto pooled = std::ranges::find_if(cars, &TrafficCar::IsPooled);
    // A pooled car is reset in place, so old pointers to it now mean the new vehicle.
    TrafficCar& car = pooled != cars.end() ? (*pooled = TrafficCar()) : cars.emplace_back();
    car.route = &lane;
    car.distance = distance;
    // Picks from 0 to 10 give a pace of 0.85 to 1.15.
    car.pace = 0.85f + 0.03f * static_cast<float>(pick(11));
    lane.cars.insert(std::ranges::find_if(lane.cars, [&](auto* other) { return other->distance < distance; }), &car);
    ChooseCrossing(car);
    car.body = physics.AddBody(car);
    vehicleSpawned.Raise(car);
    return &car;
}

void TrafficSystem::MoveToPool(TrafficCar& car) {
    if (car.IsPooled()) return;
    LeaveLine(car);
    // Leave lasts until the car enters the exit lane, so this also covers one in the middle of the
    // crossing.
    if (car.hasLeave) {
        --car.nextCrossing->claims;
        --car.nextCrossing->exit->expected;
    }
    if (car.lastCrossing) --car.lastCrossing->claims;
    std::erase(car.route->cars, &car);
    car.route = nullptr;
    car.StopDriving();
    // Comes last and raises `left` events, whose handlers see a car without a route and so must
    // not ask for its Pose.
    physics.RemoveBody(car.body);
}

void TrafficSystem::Step(float seconds) {
    sinceTriggers += seconds;
    while (seconds > 0) {
        // Long frames are cut into slices of at most 0.05 seconds, so that lights and gaps are
        // looked at again in between.
        const float step = std::min(seconds, kLongestStep);
        seconds -= step;
        for (TrafficLight& light : lights) light.Advance(step);
        for (TrafficCar& car : cars) {
            if (car.driving) {
                Drive(car, step);
            } else if (!car.IsPooled()) {
                // A halted car would otherwise hold its turn and keep conflicting cars waiting.
                LeaveLine(car);
            }
        }
    }
    if (sinceTriggers >= kTriggerInterval) {
        sinceTriggers = 0;
        physics.Update();
    }
}

void TrafficSystem::Drive(TrafficCar& car, float seconds) {
    const TrafficRoute& route = *car.route;
    float clear = DistanceToCarAhead(car) - kSpacing;
    float target = route.speedLimit * car.pace;
    if (route.IsLane()) {
        const float toStopLine = route.Length() - kStopMargin - car.distance;
        const float brakingDistance = car.velocity * car.velocity / (2 * kDeceleration);
        // Asks only when it would soon have to brake: at 8.5 units a second braking takes about 4,
        // so from 5 units before the stop line.
        if (!car.hasLeave && toStopLine < brakingDistance + 1) AskForLeave(car, seconds);
        if (car.hasLeave) {
            const float turnSpeed = car.nextCrossing->speedLimit * car.pace;
            target = std::min(target, ApproachSpeed(route.Length() - car.distance, turnSpeed));
        } else {
            clear = std::min(clear, toStopLine);
        }
    }
    clear = std::max(clear, 0.0f);
    target = std::min(target, ApproachSpeed(clear));

    // However hard it has to brake, a car never goes further than the road is clear.
    const float velocity = std::min({target, car.velocity + kAcceleration * seconds, clear / seconds});
    // Counts as braking when almost at a standstill or losing more than 1 unit a second each
    // second.
    car.braking = velocity < 0.2f || velocity < car.velocity - seconds;
    car.velocity = velocity;
    // The wheel angle is roughly wheelbase times curvature: about 0.53 radians on a right turn of
    // radius 6.05, reached in some 0.2 seconds.
    const float turn = route.curvature * TrafficCar::kWheelbase - car.steering;
    car.steering += std::clamp(turn, -kSteeringSpeed * seconds, kSteeringSpeed * seconds);
    Advance(car, velocity * seconds);
}

void TrafficSystem::Advance(TrafficCar& car, float travelled) {
    car.distance += travelled;
    car.odometer += travelled;
    // The distance is to the car's centre, so half a length into the lane the tail is off the
    // crossing.
    if (car.lastCrossing && car.distance >= kHalfLength) {
        --car.lastCrossing->claims;
        car.lastCrossing = nullptr;
    }
    TrafficRoute& from = *car.route;
    if (car.distance < from.Length()) return;

    // Carries the overshoot over, so no movement is lost between routes.
    car.distance -= from.Length();
    std::erase(from.cars, &car);
    // nextCrossing is set here, as a car without leave is held 3.4 units before the lane's end.
    car.route = from.IsLane() ? car.nextCrossing : from.exit;
    car.route->cars.push_back(&car);
    if (from.IsLane()) return;
    // The car now counts in the lane's list instead, which leaves HasRoom's sum unchanged. The
    // crossing stays claimed through lastCrossing.
    --car.route->expected;
    car.lastCrossing = &from;
    car.hasLeave = false;
    ChooseCrossing(car);
}

void TrafficSystem::ChooseCrossing(TrafficCar& car) {
    const auto& points = car.route->LastWaypoint().onReachRoutePoints;
    // A lane that leads nowhere gives null, and its cars wait at the stop line.
    car.nextCrossing = points.empty() ? nullptr : points[pick(static_cast<int>(points.size()))]->route;
}

void TrafficSystem::AskForLeave(TrafficCar& car, float seconds) {
    // The place in line is given up on each call and taken again below only if other cars are the
    // sole hindrance.
    LeaveLine(car);
    TrafficRoute& lane = *car.route;
    const auto self = std::ranges::find(lane.cars, &car);
    // The list runs front to back, so self[-1] is the car ahead; it must have leave first.
    if (!car.nextCrossing || (self != lane.cars.begin() && !self[-1]->hasLeave)) return;
    car.waited += seconds;
    if (lane.light && !lane.light->IsTrafficEnabled()) return;

    TrafficRoute& crossing = *car.nextCrossing;
    if (!HasRoom(*crossing.exit) || std::ranges::any_of(crossing.barriers, &TrafficBarrier::active)) {
        car.waitedForRoom += seconds;
        if (car.waitedForRoom > kPatience) {
            car.waitedForRoom = 0;
            // May pick the same way again. The time in `waited` is kept, so the car does not lose
            // its turn.
            car.nextCrossing = lane.crossings[pick(static_cast<int>(lane.crossings.size()))];
        }
        return;
    }
    // Whoever has waited longest goes first, so a busy street cannot shut a side street out.
    for (const TrafficRoute* other : crossing.conflicts) {
        if (other->claims > 0 || (other->firstInLine && other->firstInLine->waited > car.waited)) {
            crossing.firstInLine = &car;
            return;
        }
    }
    car.hasLeave = true;
    car.waited = car.waitedForRoom = 0;
    ++crossing.claims;
    ++crossing.exit->expected;
}

void TrafficSystem::LeaveLine(const TrafficCar& car) {
    if (car.nextCrossing && car.nextCrossing->firstInLine == &car) car.nextCrossing->firstInLine = nullptr;
}

bool TrafficSystem::HasRoom(const TrafficRoute& lane) {
    // Counts cars as if queued from the stop line. A lane of 40 with four cars leaves 7, enough
    // for a fifth; with five it leaves -0.4. A car let in can thus always stop clear of the
    // crossing.
    const float taken = static_cast<float>(lane.cars.size() + lane.expected) * kSpacing;
    return lane.Length() - kStopMargin - taken >= kHalfLength;
}

float TrafficSystem::DistanceToCarAhead(const TrafficCar& car) {
    const TrafficRoute& route = *car.route;
    float nearest = kFar;
    const auto consider = [&](const TrafficRoute& other, float start) {
        for (const TrafficCar* ahead : other.cars) {
            const float gap = start + ahead->distance - car.distance;
            // A gap of zero is the car itself. With nothing ahead the result stays infinite.
            if (gap > 0 && gap < nearest) nearest = gap;
        }
    };
    // The ways out of one lane overlap where they part, so a car on any of them counts.
    if (route.IsLane()) {
        consider(route, 0);
        if (nearest < kFar) return nearest;
        for (const TrafficRoute* crossing : route.crossings) consider(*crossing, route.Length());
        // Without leave the car stops at the line, so the exit lane does not matter yet.
        if (car.hasLeave) consider(*car.nextCrossing->exit, route.Length() + car.nextCrossing->Length());
    } else {
        for (const TrafficRoute* crossing : route.entry->crossings) consider(*crossing, 0);
        consider(*route.exit, route.Length());
    }
    return nearest;
}

}  // namespace torvane
