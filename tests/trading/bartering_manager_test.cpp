/*
 * Plays clients, their requests and the advertising billboards on a core game whose time the tests
 * advance themselves. A change goes in through the profile or a manager call, the runtime runs on
 * for some seconds, and the test then reads the current client or what the events delivered. The
 * waits are measured by polling, so they carry a tolerance. Requests are drawn at random, so those
 * tests repeat the draw and check the limits or the whole set of results.
 */
#include "trading/clients/bartering_manager.h"

#include <set>

#include <gtest/gtest.h>

#include "core/utility/date_time.h"
#include "support/core_game.h"
#include "trading/advertising/advertising_manager.h"
#include "trading/clients/client_generator.h"

namespace torvane {
namespace {

// Polls in steps of 0.1 s, so the result can be about a step too long, and it is never zero
// because the loop runs once before it looks. It gives up after 60 s: a client who never comes
// fails the comparison instead of hanging the test.
double SecondsUntilClient(CoreGame& game) {
    const double start = Time().RealTime();
    do {
        game.runtime.RunFor(0.1);
    } while (!BarteringManager::CurrentClient() && Time().RealTime() < start + 60);
    return Time().RealTime() - start;
}

TEST(BarteringManager, TheWaitDependsOnHowTheLastVisitEnded) {
    CoreGame game;
    auto& manager = game.Root().Add<BarteringManager>();
    EXPECT_LT(SecondsUntilClient(game), 0.2);

    manager.ResetClient(0, true, false);
    EXPECT_NEAR(SecondsUntilClient(game), 1.3, 0.2);
    manager.ResetClient(0, false, false);
    EXPECT_NEAR(SecondsUntilClient(game), 15.4, 0.4);

    // Time away counts towards the wait: 0.5 s played and 8 s away leave about 7 of the 15.4 s.
    manager.ResetClient(0, false, false);
    game.runtime.RunFor(0.5);
    game.Away(8);
    EXPECT_NEAR(SecondsUntilClient(game), 7, 0.4);

    // The speed-up overtakes a running countdown, and its campaign shortens the next wait too.
    manager.ResetClient(0, false, false);
    game.runtime.RunFor(1.3);
    manager.SpeedUpClients();
    game.runtime.RunFor(0.1);
    manager.ResetClient(0, false, false);
    EXPECT_LT(SecondsUntilClient(game), 3);
}

TEST(BarteringManager, ARestartKeepsWhatIsLeftOfTheWait) {
    // Of a wait of about 15.4 s, 10 s already waited leave some 5.3 s, and 20 s leave nothing, so
    // the client comes at the first step. With -3600 the last client left an hour in the future,
    // as after the clock was set back. That must cost one full wait, not an hour more.
    for (const auto& [waited, left] : {std::pair{10, 5.3}, {20, 0.1}, {-3600, 15.4}}) {
        CoreGame game([waited = waited](PlayerProfile& profile) {
            profile.lastClientLeftDateTimeBinary = DateTime::Now().AddSeconds(-waited).ToBinaryText();
        });
        game.Root().Add<BarteringManager>();
        EXPECT_NEAR(SecondsUntilClient(game), left, 0.4) << waited << " s waited";
    }
}

TEST(BarteringManager, ClientsGrowPickierWithSales) {
    CoreGame game;
    // Up to 10 sales no extra feature is requested, from 11 one, from 21 two and from 31 all
    // three. The combination picks which: with one feature it is the index of the one that counts
    // (2 gives the third), with two it runs the other way (0 leaves out the third, 2 the first).
    const struct {
        int sold, combination;
        BarteringManager::FeaturesMask mask;
    } cases[] = {{10, 0, {false, false, false}}, {11, 2, {false, false, true}}, {20, 1, {false, true, false}},
                 {21, 0, {true, true, false}},   {25, 1, {true, false, true}},  {30, 2, {false, true, true}},
                 {31, 0, {true, true, true}}};
    for (const auto& c : cases) {
        game.Profile().carsSold = c.sold;
        game.Profile().additionalRequestedFeaturesCombination = c.combination;
        EXPECT_EQ(BarteringManager::CurrentFeaturesMask(), c.mask) << c.sold << " sold";
    }
}

TEST(ClientGenerator, RequestsFollowTheGarageOrElseTheCash) {
    CoreGame game([](PlayerProfile& profile) {
        profile.cars.clear();
        profile.softCurrency = 20'000;
        profile.uniqueClientTutorialIntroduced = false;
    });
    const ClientGenerator generator;
    const auto requestedStyles = [&] {
        std::set<CarData::Style> styles;
        // Two hundred draws make it practically certain that each possible style turns up, so the
        // set can be compared exactly.
        for (int id = 0; id < 200; ++id) {
            const ClientPtr client = generator.MakeClient(id);
            const int value = client->requestedCar->MarketValue();
            EXPECT_GE(client->budget, value);
            // A budget lies between the requested car's value and a tenth more; the extra 0.0001
            // absorbs rounding.
            EXPECT_LE(client->budget, value * 1.1001);
            styles.insert(client->requestedCar->style);
        }
        return styles;
    };
    EXPECT_EQ(requestedStyles(), (std::set{CarData::Style::Truck, CarData::Style::Sedan}));
    // One owned car is enough for the garage to take over from the cash: the trucks and sedans
    // disappear from the requests.
    game.Profile().cars = {MakeCar("Zeffa")};
    EXPECT_EQ(requestedStyles(), std::set{CarData::Style::Coupe});

    // With 35 sales and the collector not yet introduced, the next client wants a unique car,
    // although the garage holds a coupe.
    game.Profile().carsSold = 35;
    const ClientPtr collector = generator.MakeClient(0);
    EXPECT_TRUE(collector->isUnique);
    EXPECT_EQ(collector->requestedCar->carName, "Hero");
}

// The request card shows the year and the sell chance reads the age, so a request near an owned car's age must carry
// the year of that age.
TEST(ClientGenerator, AMatchingRequestIsDatedByItsOwnAge) {
    CoreGame game([](PlayerProfile& profile) { profile.cars = {MakeCar("Zeffa")}; });
    const int ownedAge = game.Profile().cars[0]->age;
    for (int request = 0; request < 50; ++request) {
        const CarPtr car = Utility::GetMatchingCar();
        EXPECT_EQ(car->carName, "Zeffa");
        EXPECT_LE(std::abs(car->age - ownedAge), 1);
        EXPECT_EQ(car->yearOfProduction, DateTime::Now().Local().year - car->age);
    }
}

TEST(AdvertisingManager, BillboardsAreLitUntilAnExtendedCampaignEnds) {
    CoreGame game;
    auto& manager = game.Root().Add<AdvertisingManager>();
    // Starts as true, so that the false expected below can come only from the event.
    bool lit = true;
    int ticks = 0;
    manager.billboardsSwitched.Subscribe(manager, [&](bool value) { lit = value; });
    manager.countDownChanged.Subscribe(manager, [&](const CampaignData&) { ++ticks; });
    game.runtime.RunFor(0.1);
    EXPECT_FALSE(lit);

    // Two campaigns of 5 s add up to ten: the billboards are still lit after 8.5 s, when one
    // campaign would have ended, and dark after 12.5 s.
    game.Profile().campaignData.PurchaseCampaign(5);
    game.Profile().campaignData.PurchaseCampaign(5);
    game.runtime.RunFor(8.5);
    EXPECT_TRUE(lit);
    EXPECT_EQ(ticks, 9);
    game.runtime.RunFor(4);
    EXPECT_FALSE(lit);
}

}  // namespace
}  // namespace torvane
