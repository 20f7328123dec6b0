/*
 * Puts each countdown through one scenario: start it, turn the calendar back, and compare the time
 * left with the full length. A table supplies the differences as functions that start a countdown,
 * read what is left and give its length, all in seconds. They look up the managers and the profile
 * only when called, because the table is built before any game exists and each case then starts a
 * game of its own.
 */
#include <functional>

#include <gtest/gtest.h>

#include "core/cars/car_generators.h"
#include "core/cars/cars_config.h"
#include "core/economy/economy_manager.h"
#include "core/inventory/inventory_manager.h"
#include "core/remote/remote_config_manager.h"
#include "map/harbour/port_auctions_manager.h"
#include "platform/runtime/clock.h"
#include "services/offers/special_offer.h"
#include "support/installation.h"

namespace torvane {
namespace {

constexpr double kMonth = 30.0 * DateTime::kSecondsPerDay;

PlayerProfile& Profile() {
    return InventoryManager::Profile();
}

// Every countdown that runs by the calendar, started now and read after the device's clock has been turned back a
// month: none may show more than it lasts, and once the clock runs on, each counts down from its full length again.
TEST(Countdowns, AClockTurnedBackNeverShowsMoreThanTheInterval) {
    const struct {
        const char* name;
        std::function<void()> start;
        std::function<double()> left;
        // The length is a function too, since several lengths come from configuration that is read
        // once the game is running.
        std::function<double()> interval;
    } cases[] = {
        {"the harbour's next delivery", [] { PortAuctionsManager::Instance().StartCountdown(); },
         [] { return PortAuctionsManager::Instance().GetTimeSpanToNextContainers(); },
         [] { return PortAuctionsManager::Instance().config.containersIntervalInSeconds; }},
        {"a paint job",
         [] {
             Profile().AddCar(Utility::GetRandomInitialCar());
             CarData& car = *Profile().cars.front();
             // The interval further down reads the same entry, number 1, of the colour data. If
             // only one of them changed, the check would measure against another paint's time.
             car.StartPainting(EconomyManager::Data().colorData.at(1), car.GetCarType().availableColors.at(1).name);
         },
         [] {
             // Brings the painting up to date first, so that the figure returned belongs to the
             // present moment.
             Profile().cars.front()->CheckIfPaintingReady();
             return Profile().cars.front()->GetPaintingTimeLeftInSeconds();
         },
         [] { return EconomyManager::Data().colorData.at(1).paintTimeInSeconds; }},
        {"a rented garage",
         [] {
             GarageData& garage = Profile().garagesData.back();
             garage.RentThisGarage();
             // Set after renting and counted in minutes, which is why the expected length is 60 *
             // 60 seconds.
             garage.rentDuration = 60;
         },
         [] {
             Profile().garagesData.back().CalculateRemainingRentalTime();
             return Profile().garagesData.back().RentalTimeInSeconds();
         },
         [] { return 60 * 60; }},
        {"an advertising campaign", [] { Profile().campaignData.PurchaseCampaign(600); },
         [] {
             Profile().campaignData.CalculateRemainingCampaignTime();
             return Profile().campaignData.timeLeftInSeconds;
         },
         [] { return 600; }},
        {"the car show", [] { Profile().carShowData.StartCarShow(28'800, 5); },
         [] {
             Profile().carShowData.CalculateRemainingCampaignTime();
             return Profile().carShowData.timeLeftInSeconds;
         },
         [] { return 28'800; }},
        {"the welcome pack", [] { TimedOffer::Init(); }, [] { return TimedOffer::GetRemainingTime(); },
         [] { return 60.0 * RemoteConfigManager::Instance().parameters.welcomePackDurationInMinutes; }},
    };
    for (const auto& [name, start, left, interval] : cases) {
        SCOPED_TRACE(name);
        GameDriver game;
        game.StartReadyToPlay();
        start();
        game.Wait(1);
        // Simply subtracting dates would now leave the campaign of 600 seconds with about
        // 2,592,600 to go.
        Time().SkipCalendar(-kMonth);
        game.Wait(2);
        EXPECT_LE(left(), interval());
        // The 5 seconds cover the 2 just waited and some slack, so a countdown that dropped to
        // zero on the earlier date fails here.
        EXPECT_GT(left(), interval() - 5);
        game.Wait(60);
        // A minute more must take at least 55 seconds off, leaving the campaign at 545 or less. A
        // countdown stuck at its full length would pass the checks above but not this one.
        EXPECT_LE(left(), interval() - 55);
    }
}

}  // namespace
}  // namespace torvane
