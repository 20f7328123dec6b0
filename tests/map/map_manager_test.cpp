/*
 * Runs the town map with real traffic but without its windows: the fixture connects itself to the
 * map's hooks, notes which car is being haggled over and which buildings were opened, and supplies
 * the input. Taps are raised directly on a node's collider, while presses, drags and releases go
 * through Frame, which lasts one frame. Much of what is checked takes time, such as flights,
 * arrivals and countdowns, so the tests let the runtime run between a step and its check.
 */
#include "map/town/map_manager.h"

#include <gtest/gtest.h>

#include "core/cars/car_generators.h"
#include "core/inventory/inventory_manager.h"
#include "map/camera/map_input.h"
#include "map/cars/map_car.h"
#include "map/town/map_hooks.h"
#include "platform/camera_rig/virtual_camera.h"
#include "platform/runtime/runtime.h"
#include "platform/scene3d/camera.h"
#include "platform/traffic/traffic_car.h"
#include "support/core_game.h"

namespace torvane {
namespace {

class MapManagerTest : public testing::Test,
                       public Owner,
                       public MapWindowHooks,
                       public MapInterfaceHooks,
                       public MapInputHooks {
protected:
    MapManagerTest() {
        ConnectHooks<MapWindowHooks>(*this);
        ConnectHooks<MapInterfaceHooks>(*this);
        ConnectHooks<MapInputHooks>(*this);
        runtime.RunFor(0.1);
        // Counts as the first visit to the map, on which the test of the hint relies.
        map.Show();
    }

    void ShowNegotiations(MapCar& car) override { haggling = car; }
    void HideNegotiations() override { haggling = nullptr; }
    void Open(InteractiveBuilding::Opens what) override { opened.push_back(what); }
    void ShowAssistantHint(const std::string& /*text*/, const Action& onClose) override { closeHint = onClose; }
    MapInput ReadInput() const override { return input; }

    void Frame(MapInput value) {
        input = std::move(value);
        runtime.RunFrame(1.0 / 60);
        input = {};
    }
    // Skips the search for what lies under a finger, so it works wherever the camera looks. The
    // node must have a collider in it.
    static void Tap(Node& thing) { thing.FindFirst<Collider>()->tapped.Raise(); }
    ClientData& BringUniqueClient() {
        // The profile and the map share one client, so a change that the map makes, such as the
        // expiry, shows through the returned reference.
        profile.currentClient = std::make_shared<ClientData>(
            ClientData{.requestedCar = Utility::GetUniqueCarOfStyle(CarData::Style::Coupe), .isUnique = true});
        map.OnUniqueClientFilled(profile.currentClient);
        return *profile.currentClient;
    }

    // Comes first, as the members below are taken from the running game.
    CoreGame game{[](PlayerProfile& loaded) { loaded.mapIntroduced = false; }};
    Runtime& runtime = game.runtime;
    InventoryManager& inventory = game.Inventory();
    PlayerProfile& profile = InventoryManager::Profile();
    MapManager& map = game.Root().Add<MapManager>();
    // A handle rather than a pointer, so that it turns empty if the car is destroyed.
    Handle<MapCar> haggling;
    std::vector<InteractiveBuilding::Opens> opened;
    Action closeHint;
    MapInput input;
};

TEST_F(MapManagerTest, ATapFliesToTheCarAndBackAndOtherTapsWait) {
    MapCar& car = *map.mapCars[0];
    Tap(car);
    // The camera is already on its way to the first car, so this tap and the next are dropped
    // rather than kept for later.
    Tap(*map.mapCars[1]);
    Tap(*map.FindBuilding("garage"));
    EXPECT_TRUE(profile.mapIntroduced);
    EXPECT_FALSE(haggling);
    runtime.RunFor(25);
    EXPECT_EQ(haggling, &car);
    EXPECT_TRUE(opened.empty());
    // The car has been moving all along, so this shows that the camera keeps up with it.
    EXPECT_TRUE(map.camera->viewport.Contains(*map.camera->WorldToScreen(car.position)));

    map.BackToMap(true);
    runtime.RunFor(2);
    EXPECT_FALSE(haggling || map.isInTransition || map.isFocusedOnCar || car.IsPreviewed());
    EXPECT_TRUE(map.camera->orthographic);
    Tap(*map.FindBuilding("garage"));
    map.FindBuilding("museum")->LockInteraction(true);
    Tap(*map.FindBuilding("museum"));
    // Holds neither the garage tapped during the flight nor the locked museum, just the one tap
    // made after the return.
    EXPECT_EQ(opened, std::vector{InteractiveBuilding::Opens::Garage});
}

TEST_F(MapManagerTest, BulletTimeFreezesTheTrafficUntilAReleaseOffTheInterface) {
    Tap(*map.mapCars[0]);
    runtime.RunFor(2);
    Frame({.pressed = true});
    // Another car than the one in focus, to show that the whole traffic stands still.
    const double odometer = map.mapCars[5]->trafficCar.Odometer();
    runtime.RunFor(1);
    const Vec3 eye = map.camera->position;
    Frame({.touches = {{.delta = {40, 0}}}});
    EXPECT_GT(glm::distance(map.camera->position, eye), 3);
    // A drag far past the end, which stops at the widest angle, 50. Letting go brings it back to
    // 30.
    Frame({.touches = {{.delta = {0, -9000}}}});
    EXPECT_EQ(map.carCamera->lens.fieldOfView, 50);
    // A release over the interface belongs to a button there and must not end the freeze.
    Frame({.released = true, .overInterface = true});
    EXPECT_EQ(Time().Scale(), 0);
    EXPECT_EQ(map.mapCars[5]->trafficCar.Odometer(), odometer);

    Frame({.released = true});
    runtime.RunFor(0.6);
    EXPECT_EQ(Time().Scale(), 1);
    EXPECT_EQ(map.carCamera->lens.fieldOfView, 30);
    Frame({.pressed = true});
    // Leaving the map in the middle of a freeze has to let time run again, or the next screen
    // would stand still.
    map.Hide();
    EXPECT_EQ(Time().Scale(), 1);
}

TEST_F(MapManagerTest, ABoughtCarIsFreedAndAnotherDrivesIn) {
    const size_t count = map.mapCars.size();
    // Becomes empty once the car is destroyed, which is how the check below can tell that it was
    // freed and not just taken off the list.
    const Handle<MapCar> car = map.mapCars[0];
    Tap(*car);
    runtime.RunFor(2);
    car->BuyCar();
    map.RespawnCar(car.Get());
    map.BackToMap(false);
    runtime.RunFor(60);
    EXPECT_FALSE(car || map.isInTransition);
    EXPECT_EQ(map.mapCars.size(), count);
    // Counts the cars in the scene as well, so one left behind outside the list would be noticed.
    EXPECT_EQ(map.FindAll<MapCar>().size(), count);
}

TEST_F(MapManagerTest, TheUniqueCarExpiresButNotWhileInFocus) {
    map.uniqueCarTimeInSeconds = 5;
    const ClientData& client = BringUniqueClient();
    ASSERT_TRUE(map.uniqueOnMap);
    MapCar& car = *map.currentUniqueCar;
    EXPECT_EQ(car.carData, client.requestedCar);
    Tap(car);
    runtime.RunFor(10);
    // The 5 seconds ran out during the 10 in focus, but the expiry waits until the player has gone
    // back to the map.
    EXPECT_EQ(map.uniqueCarSecondsLeft, 0);
    EXPECT_FALSE(client.isUniqueExpired);

    map.BackToMap(true);
    runtime.RunFor(4);
    EXPECT_TRUE(client.isUniqueExpired);
    // The car itself stays in the traffic and merely stops being the unique one, so the reference
    // to it is still good.
    EXPECT_FALSE(map.uniqueOnMap || car.carData->isUnique);
}

TEST_F(MapManagerTest, WithNoCarToChooseTheUniqueCarIsTheNextOneCreated) {
    while (!map.mapCars.empty()) map.RespawnCar(map.mapCars.back());
    // The streets are empty, so the client has to wait; the next car to be created within the 8
    // seconds takes on the requested one.
    const ClientData& client = BringUniqueClient();
    EXPECT_FALSE(map.uniqueOnMap);
    runtime.RunFor(8);
    ASSERT_TRUE(map.uniqueOnMap);
    EXPECT_EQ(map.currentUniqueCar->carData, client.requestedCar);
    EXPECT_GT(profile.uniqueCarSecondsLeft, 590);
}

TEST_F(MapManagerTest, AUniqueCarWithNoTimeLeftOrAlreadyOwnedDoesNotStay) {
    map.uniqueCarTimeInSeconds = -1;
    EXPECT_TRUE(BringUniqueClient().isUniqueExpired);
    EXPECT_FALSE(map.uniqueOnMap);
    // Gives time again, so that in the second half owning the car is the one reason left for it to
    // stay away.
    map.uniqueCarTimeInSeconds = 600;
    profile.cars.push_back(Utility::GetUniqueCarOfStyle(CarData::Style::Coupe));
    BringUniqueClient();
    EXPECT_FALSE(map.uniqueOnMap);
}

TEST_F(MapManagerTest, TheThirdVisitBringsTheHint) {
    // The fixture has shown the map once already, so the first pass is the second visit, without a
    // hint, and the second pass is the third.
    for (const bool due : {false, true}) {
        map.Hide();
        map.Show();
        ASSERT_EQ(closeHint != nullptr, due);
    }
    // Closing the hint is what marks the map as introduced.
    closeHint();
    EXPECT_TRUE(profile.mapIntroduced);
}

}  // namespace
}  // namespace torvane
