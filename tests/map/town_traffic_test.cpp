/*
 * Steps whole towns through simulated time and checks that cars keep apart, keep moving and can be
 * pooled and spawned again. The town tests share one driving loop, which looks for contact after
 * every step and returns the longest standstill for the test to judge. Two smaller tests need no
 * town: one follows a barrier through a light's cycle with a single car, the other raises a zone's
 * events by hand.
 */
#include "map/traffic/town_traffic.h"

#include <gtest/gtest.h>

#include "platform/json/config.h"
#include "platform/runtime/runtime.h"

namespace torvane {
namespace {

class TownTrafficTest : public testing::Test {
protected:
    // Drives, and returns the longest that any car stood still. Cars that touch fail the test.
    static float Drive(TrafficSystem& system, int seconds, float step) {
        const auto& cars = system.Cars();
        // Sized once and indexed like the cars, so no car may be added to the system during a
        // drive.
        std::vector<float> standing(cars.size());
        float longest = 0;
        for (int frame = 0; frame < static_cast<int>(static_cast<float>(seconds) / step); ++frame) {
            system.Step(step);
            std::vector<TrafficPose> poses;
            for (size_t i = 0; i < cars.size(); ++i) {
                if (cars[i].IsPooled()) continue;
                standing[i] = cars[i].Velocity() < 0.01f ? standing[i] + step : 0;
                longest = std::max(longest, standing[i]);
                const TrafficPose pose = cars[i].Pose();
                // Only the poses gathered earlier in this frame are compared, so each pair of cars
                // is tested once.
                for (const TrafficPose& other : poses) {
                    if (!TrafficPhysics::CarsOverlap(pose, other)) continue;
                    ADD_FAILURE() << "Cars touch at " << pose.position.x << ", " << pose.position.y;
                    return longest;
                }
                poses.push_back(pose);
            }
        }
        return longest;
    }

    Runtime runtime;
    TownConfig& plan = Config<TownConfig>();
};

TEST_F(TownTrafficTest, CarsNeitherTouchNorJamInAnHour) {
    TownTraffic traffic(plan, 1);
    traffic.Populate();
    ASSERT_EQ(std::ssize(traffic.system.Cars()), plan.traffic.carCount);
    EXPECT_LT(Drive(traffic.system, 3600, 0.1f), 60);
    for (const TrafficCar& car : traffic.system.Cars()) EXPECT_GT(car.Odometer(), 3600 * 3);
}

TEST_F(TownTrafficTest, TwiceTheCarsStillGetThrough) {
    plan.traffic.carCount *= 2;
    TownTraffic traffic(plan, 2);
    traffic.Populate();
    EXPECT_LT(Drive(traffic.system, 900, 0.1f), 120);
}

TEST_F(TownTrafficTest, CarsTakenOffAnywhereFreeTheirWayAndAreReused) {
    TownTraffic traffic(plan, 3);
    Owner owner;
    std::deque<TrafficCar*> onTheRoad;
    // Subscribed before the town is populated, so that the first cars are queued too. Respawned
    // cars join the back, which keeps the one longest on the road in front.
    traffic.system.vehicleSpawned.Subscribe(owner, [&](TrafficCar& car) { onTheRoad.push_back(&car); });
    traffic.Populate();
    for (int round = 0; round < 60; ++round) {
        // The car first blocks its lane for five seconds, so that it is taken away with traffic
        // held up around it.
        onTheRoad.front()->StopDriving();
        Drive(traffic.system, 5, 0.1f);
        traffic.system.MoveToPool(*onTheRoad.front());
        onTheRoad.pop_front();
        // A spawn can fail while there is no room; each failure lets the traffic move on for a
        // second before another route is tried.
        for (int tries = 0; !traffic.system.SpawnVehicle(traffic.RespawnRoute()); ++tries) {
            ASSERT_LT(tries, 100);
            Drive(traffic.system, 1, 0.1f);
        }
    }
    EXPECT_EQ(std::ssize(traffic.system.Cars()), plan.traffic.carCount);
    EXPECT_LT(Drive(traffic.system, 200, 0.1f), 60);
}

TEST_F(TownTrafficTest, AYieldZoneBlocksOnlyWithACarInsideAndAGreenLight) {
    TrafficSystem system([](int) { return 0; });
    TrafficRoute& lane = system.AddRoute(TrafficRoute::Kind::Lane, {{0, 0}, {30, 0}}, 8);
    TrafficLight& light = system.AddLight({.cycle = 20, .green = 10, .amber = 0});
    // Starts active, so that the first check shows the trigger clearing it while no car is inside.
    TrafficBarrier barrier{.active = true};
    const CustomYieldTrigger yield(system.AddTrigger({25, 0}, {10, 2}), {&barrier}, &light);
    TrafficCar& car = *system.SpawnVehicle(lane);
    EXPECT_FALSE(barrier.active);

    // The steps end at 8, 16 and 24 seconds: green, red, and 4 seconds into the second green.
    system.Step(8);
    EXPECT_TRUE(barrier.active);
    system.Step(8);
    EXPECT_FALSE(barrier.active) << "red";
    system.Step(8);
    EXPECT_TRUE(barrier.active) << "green again";
    // The light is still green here, so only the car's removal can release the barrier.
    system.MoveToPool(car);
    EXPECT_FALSE(barrier.active);
}

TEST_F(TownTrafficTest, ABalancerDivertsOnlyAboveItsLimit) {
    TrafficTrigger zone;
    TrafficWaypoint busy, quiet, fork{.onReachRoutePoints = {&busy, &quiet}};
    const TrafficBalancer balancer(zone, 1, fork, {&quiet});
    TrafficCar car;
    zone.entered.Raise(car);
    EXPECT_EQ(fork.onReachRoutePoints.size(), 2u);
    // The same car enters twice: entries are counted, not distinct cars. Two exceed the limit of
    // 1, and one leaving restores both routes.
    zone.entered.Raise(car);
    EXPECT_EQ(fork.onReachRoutePoints, std::vector{&quiet});
    zone.left.Raise(car);
    EXPECT_EQ(fork.onReachRoutePoints.size(), 2u);
}

}  // namespace
}  // namespace torvane
