/*
 * Plays the hall of classic cars by tapping its tiles and buttons, then reads the profile to see
 * what a car show left there. EnterHall sets the unlocked cars and empties the gems as the game
 * starts, so the later balance is exactly what the show paid. A show runs by the calendar, so the
 * tests end it by being away or closed for hours.
 */
#include <gmock/gmock.h>

#include "core/inventory/inventory_manager.h"
#include "driver/game_driver.h"
#include "map/car_show/museum_manager.h"
#include "ui/windows/ui_manager.h"

namespace torvane {
namespace {

PlayerProfile& Profile() {
    return InventoryManager::Profile();
}

class CarShow : public testing::Test {
protected:
    void EnterHall(const std::vector<std::string>& classics) {
        game.StartReadyToPlay([&](PlayerProfile& profile) {
            profile.unlockedClassicCars = classics;
            profile.premiumCurrency = 0;
        });
        UIManager::Instance().SetView(UIManager::View::Museum, "Map");
    }

    GameDriver game;
};

TEST_F(CarShow, TheFreeCarAloneMakesNoShow) {
    EnterHall({});
    game.Tap("OrganizeCarShow");
    game.WaitFor("You need more classic cars");
    EXPECT_FALSE(Profile().carShowData.isActive);

    // The profile began with an empty list, yet Bimble counts as unlocked: the call logs an error
    // and the list holds one car, not two.
    MuseumManager::Instance().UnlockCar("Bimble");
    EXPECT_EQ(Profile().unlockedClassicCars.size(), 1u);
    EXPECT_THAT(game.Errors(), testing::ElementsAre(testing::HasSubstr("Car already unlocked!")));
}

TEST_F(CarShow, PagesThroughTheUnlockedCarsAndExplainsTheLockedOnes) {
    EnterHall({"Cuneo", "Hobb"});
    game.Tap("ClassicCarTile3");
    game.WaitFor("ClassicCarLockedInfo");
    // The note about a locked car goes away by itself, without a tap.
    game.Wait(5.1);
    EXPECT_FALSE(game.CanTap("ClassicCarLockedInfo"));

    game.Tap("ClassicCarTile1");
    game.WaitFor("Year 1950");
    // Two steps forward and one back must show the 1974 car both times, so the two buttons follow
    // the same order.
    for (const auto& [button, year] : {std::pair{"NextClassicCar", "Year 1974"},
                                       {"NextClassicCar", "Year 1957"},
                                       {"PreviousClassicCar", "Year 1974"}}) {
        game.Tap(button);
        EXPECT_TRUE(game.HasText(year)) << year;
    }
}

TEST_F(CarShow, EndsInTheOpenWindowAndPaysWhatWasFixedAtItsStart) {
    EnterHall({"Bimble", "Hobb"});
    game.Tap("OrganizeCarShow");
    game.WaitFor("ExpandClassicCars");
    // Unlocked while the show runs, a third car must not raise the reward, which stays at the 2
    // gems fixed for the first two.
    MuseumManager::Instance().UnlockCar("Cuneo");
    game.Away(8 * 3600);
    game.Tap("ClaimCarShowReward");
    game.WaitFor("ClassicCarTile0");
    game.Wait(1);
    EXPECT_EQ(Profile().premiumCurrency, 2);
}

TEST_F(CarShow, EndsWhileTheGameIsClosedAndIsClaimedOnTheMap) {
    EnterHall({"Bimble", "Hobb"});
    game.Tap("OrganizeCarShow");
    // The show ends with no game running, so its end has to be worked out from what was saved.
    game.Restart(10 * 3600);
    game.WaitFor("finished!");
    game.Tap("ClaimAtHall");
    game.WaitFor("ready!");
    // Before the gems have landed.
    game.Restart();
    // The reward is saved before the gems finish their flight, so leaving early loses nothing, and
    // the missing button shows that it cannot be claimed twice.
    EXPECT_EQ(Profile().premiumCurrency, 2);
    EXPECT_FALSE(game.CanTap("ClaimAtHall"));
}

}  // namespace
}  // namespace torvane
