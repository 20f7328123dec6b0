// A save is a file that a player can edit, and a counter that it holds at its limit must stay there as the game counts
// on, rather than wrap around into a negative number.
#include <gmock/gmock.h>

#include "core/inventory/inventory_manager.h"
#include "driver/game_driver.h"
#include "map/car_show/museum_manager.h"
#include "support/core_game.h"
#include "trading/clients/bartering_manager.h"
#include "trading/market/auctions_window.h"

namespace torvane {
namespace {

constexpr int kMost = std::numeric_limits<int>::max();

struct Counter {
    const char* name;
    // Returns a reference into the profile, so one entry serves both to write the limit before
    // play and to read the counter afterwards. The lambdas below capture nothing, which is what
    // lets them convert to this plain function pointer.
    int& (*of)(PlayerProfile&);
};

const Counter kCounters[] = {
    {"mapShowTutorialCount", [](PlayerProfile& p) -> int& { return p.mapShowTutorialCount; }},
    {"auctionsCount", [](PlayerProfile& p) -> int& { return p.auctionsCount; }},
    {"clientRefusals", [](PlayerProfile& p) -> int& { return p.clientRefusals; }},
    {"negotiationsFailedConsecutively", [](PlayerProfile& p) -> int& { return p.negotiationsFailedConsecutively; }},
    {"rewardedAdsSeenTotal", [](PlayerProfile& p) -> int& { return p.rewardedAdsSeenTotal; }},
    {"rewardedAdCompletions", [](PlayerProfile& p) -> int& { return p.rewardedAdCompletions.at(0).count; }},
    {"lastSessionInfo.classicCarsFound", [](PlayerProfile& p) -> int& { return p.lastSessionInfo.classicCarsFound; }},
};

TEST(SavedCounters, StayAtTheLargestIntAsTheGameCountsOn) {
    GameDriver game;
    game.StartReadyToPlay([](PlayerProfile& profile) {
        for (const Counter& counter : kCounters) {
            // The sixth entry reads element 0 through at(), which would throw on an empty list, so
            // the list gets its one element before the counter is set. The entry is picked by
            // position: one inserted above it in kCounters shifts this index.
            if (counter.of == kCounters[5].of) profile.rewardedAdCompletions = {{"AuctionsRefresh", 0}};
            counter.of(profile) = kMost;
        }
        profile.mapIntroduced = false;
        profile.softCurrency = 500'000;
        profile.cars = {MakeCar("Brisco", 11'000)};
        profile.currentClient =
            std::make_shared<ClientData>(ClientData{.budget = 20'000, .requestedCar = MakeCar("Brisco")});
    });
    // Shown from the third time on, so a count that wrapped around would bring no hint.
    game.WaitFor("You can buy any car from a map");
    game.Tap("OK");

    game.Tap("Market");
    game.WaitFor("offer-0");
    game.Tap("refresh-video");
    game.Tap("sheet-accept");
    game.Wait(1);
    const Advertisements& listed = AuctionsWindow::Instance().DisplayedOffers();
    const auto auction = std::ranges::find(listed, AdvertisementData::AdvertisementType::Auction,
                                           [](const AdvertisementPtr& offer) { return offer->advertisementType; });
    ASSERT_NE(auction, listed.end());
    // Cards are named by their place in the displayed list, so an auction in third place is
    // offer-2.
    const std::string card = fmt::format("offer-{}", auction - listed.begin());
    game.ScrollTo(card);
    game.Tap(card);
    game.Tap("bid");
    const Vec2 bidButton = game.Find("bid")->point;
    // The profile starts with one car, so a second one means that the auction is won. The limit of
    // 70 taps, 0.05 seconds apart, ends the bidding if that never happens.
    for (int tap = 0; tap < 70 && InventoryManager::Profile().cars.size() < 2; ++tap) {
        game.Tap(bidButton);
        game.Wait(0.05);
    }
    game.Tap("purchase-continue");

    game.Tap("Sell");
    game.Tap("sell-car-0");
    // Set once, this holds for the three offers below; the third refusal is the one that ends the
    // negotiation.
    BarteringManager::Instance().hardcodedOutcome = false;
    game.Tap("place-offer");
    game.Wait(3.5);
    game.Tap("place-offer");
    game.Tap("skip-spin");
    game.Tap("place-offer");
    game.WaitFor("Client refused!");

    MuseumManager::Instance().UnlockCar("Test Roadster");

    // One step past 2,147,483,647 would typically show up here as -2,147,483,648. The name in the
    // message tells which entry moved.
    for (const Counter& counter : kCounters) EXPECT_EQ(counter.of(InventoryManager::Profile()), kMost) << counter.name;
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace torvane
