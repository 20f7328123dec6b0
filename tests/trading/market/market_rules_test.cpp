/*
 * Checks the market's offers, its countdown, the gem surcharge and the auctions' bidding without
 * any screens. Most tests share a fixture that holds a running game with an auctions manager and
 * counts the market's rebuilds; they tune the configuration or set the clock, then rebuild or let
 * time run, and inspect the offers. The bidding is stepped frame by frame outside the game's
 * clock, once with a steady rhythm of taps and once with thousands of random ones.
 */
#include <gmock/gmock.h>

#include "core/hooks/tutorial_hooks.h"
#include "core/inventory/inventory_config.h"
#include "core/profile/saved_documents.h"
#include "core/settings/save_data.h"
#include "platform/json/config.h"
#include "platform/runtime/random.h"
#include "platform/runtime/saturating.h"
#include "platform/storage/local_store.h"
#include "support/core_game.h"
#include "trading/bidding/bidding.h"
#include "trading/bidding/gem_surcharge.h"
#include "trading/garage/quick_sell.h"
#include "trading/market/auctions_config.h"
#include "trading/market/auctions_manager.h"
#include "trading/market/offer_generators.h"

namespace torvane {
namespace {

using testing::ElementsAre;
using Type = AdvertisementData::AdvertisementType;
using Grade = AdvertisementData::AdvertisementSubtype;

// The fixture is itself the owner of its subscriptions, so tests can subscribe with *this.
class Market : public testing::Test, public Owner {
protected:
    Market() {
        // Counts the refreshes that bring a new market. Removing an offer does not raise the
        // count, which the thin-market test relies on.
        market.advertisementsRefreshed.Subscribe(*this,
                                                 [this](const Advertisements&, bool isNew) { rebuilds += isNew; });
    }

    const Advertisements& Offers() { return market.CurrentAdvertisements(); }
    auto CountOf(Grade grade) {
        return std::ranges::count(Offers(), grade, [](const auto& offer) { return offer->advertisementSubtype; });
    }

    CoreGame game;
    // Has to stay below the game, because members are initialised in the order of their
    // declaration and this one is added to the game's root.
    AuctionsManager& market = game.Root().Add<AuctionsManager>();
    AuctionsConfig& config = Config<AuctionsConfig>();
    int rebuilds = 0;
};

TEST_F(Market, EveryOfferIsPricedAsItsBadgeSays) {
    // The least and greatest difference from the market value in percent, both ends included: a
    // car worth 10,000 and offered at 9,000 has -10 and is a good deal. Neighbouring grades may
    // share an end, such as -20.
    const std::map<Grade, std::pair<int, int>> ranges{{Grade::Regular, {1, 20}},
                                                      {Grade::FairPrice, {-5, 0}},
                                                      {Grade::GoodDeal, {-12, -6}},
                                                      {Grade::GreatDeal, {-20, -12}},
                                                      {Grade::SuperDeal, {-29, -20}}};
    for (int round = 0; round < 20; ++round) {
        market.RefreshAuctions(false);
        ASSERT_EQ(Offers().size(), 55u);
        EXPECT_GE(CountOf(Grade::SuperDeal), 1);
        for (const AdvertisementPtr& offer : Offers()) {
            const int value = offer->carData->MarketValue();
            EXPECT_NEAR(offer->priceDifference, (100.0 * offer->price) / value - 100, 1);
            // Compares grades by their order in the enum, so a grade inserted there would change
            // which offers must be timed.
            EXPECT_EQ(offer->isTimedOffer, offer->advertisementSubtype >= Grade::GoodDeal);
            // An auction's price is where its bidding starts, set by the multiplier for the car's
            // style, so the ranges of the badges do not apply to it.
            if (offer->advertisementType == Type::Auction) {
                EXPECT_NEAR(offer->price, value * config.startingPriceMultipliers[int(offer->carData->style)], 1.5);
                continue;
            }
            const auto [least, most] = ranges.at(offer->advertisementSubtype);
            EXPECT_GE(offer->priceDifference, least);
            EXPECT_LE(offer->priceDifference, most);
        }
    }
    EXPECT_THROW(Utility::GetMarketOffer(Type::Map, Utility::kAnyStyle), std::out_of_range);
}

// Whatever the tuning, a car can round down to no value at all; the deal offers divide by it.
TEST_F(Market, CarsWorthNothingAreOfferedWithoutACrash) {
    for (const float mileageFactor : {1e-30f, 0.0f}) {
        Config<InventoryConfig>().carMileageFactor = mileageFactor;
        market.RefreshAuctions(true);
        ASSERT_EQ(Offers().size(), 55u);
        for (const AdvertisementPtr& offer : Offers()) {
            if (offer->carData->MarketValue() == 0) {
                // A difference in percent from a value of zero has no meaning, so it must be
                // reported as 0 and not come out of a division.
                EXPECT_EQ(offer->priceDifference, 0);
            }
        }
        EXPECT_EQ(Utility::GetOfferWithDealBadge(0.9f, Grade::GoodDeal)->priceDifference, 0) << mileageFactor;
    }
}

TEST_F(Market, TheLastOrdinaryPlaceMakesUpForAMissingSuperDeal) {
    // With no share for super deals, five offers are three good and two great deals, and no
    // ordinary place is left to turn into a super deal. The sixth offer is the first ordinary
    // place, and it becomes one.
    config.proportionOfSuperDeals = 0;
    config.advertisementsNumber = 5;
    market.RefreshAuctions(true);
    EXPECT_EQ(CountOf(Grade::GoodDeal), 3);
    EXPECT_EQ(CountOf(Grade::GreatDeal), 2);
    config.advertisementsNumber = 6;
    market.RefreshAuctions(false);
    EXPECT_EQ(Offers().back()->advertisementSubtype, Grade::SuperDeal);
}

TEST_F(Market, APurchaseIsStoredAtOnceAndAThinMarketIsRebuilt) {
    game.Inventory().BuyCar(Offers().front(), false);
    // Reads the stored text rather than the manager's list, so the purchase must already have been
    // saved when BuyCar returns.
    EXPECT_EQ(FromJson<MarketData>(LocalStore::Instance().GetString(kMarketKey))->currentAdvertisements.size(), 54u);

    // Lets the countdown move on first, so that the full 600 s at the end prove that the rebuild
    // restarted it. Going from 55 offers down to 36 rebuilds nothing; the next removal, to 35,
    // does.
    game.runtime.RunFor(10);
    while (Offers().size() > 36) market.RemoveAdvertisement(Offers().back());
    EXPECT_EQ(rebuilds, 0);
    market.RemoveAdvertisement(Offers().back());
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(market.TimeLeftToNextAuctions(), 600);
}

TEST_F(Market, TheCountdownWarnsCanBeHeldAndProlongedAndThenRebuilds) {
    int warnings = 0;
    market.rebuildIsNear.Subscribe(*this, [&] { ++warnings; });
    // A copy of the pointer keeps the offer readable after the market has dropped it.
    const AdvertisementPtr deal = Offers().front();
    deal->timeLeft = 20;
    // 565 of 600 s leave 35. After another 15.5 s fewer than 20 are left, which gives the first
    // warning, and the deal's own 20 s are down to 5.
    market.SetElapsedTime(565);
    game.runtime.RunFor(15.5);
    EXPECT_EQ(warnings, 1);

    // While suspended, neither clock moves in 30 s: the deal still has 5 s, and the market's 20 s
    // plus the 300 added make 320.
    market.CountdownSuspended = true;
    game.runtime.RunFor(30);
    EXPECT_EQ(deal->timeLeft, 5);
    market.ProlongAuctions(300);
    EXPECT_EQ(market.TimeLeftToNextAuctions(), 320);

    market.CountdownSuspended = false;
    // Outlasts the 320 s. The prolonged countdown warns a second time on its way down, and then
    // the market is rebuilt once.
    game.runtime.RunFor(330);
    EXPECT_EQ(deal->timeLeft, -1);
    EXPECT_EQ(warnings, 2);
    EXPECT_EQ(rebuilds, 1);
}

TEST_F(Market, ASwitchedOffMarketStaysEmptyWithoutRebuildingItself) {
    SaveData::SetAllGaragesUnlocked(false);
    market.RefreshAuctions(false);
    game.runtime.RunFor(10);
    EXPECT_TRUE(Offers().empty());
    // The one rebuild is the explicit refresh above. An empty market is also a thin one, so
    // without an exception for this case the 10 s would add more.
    EXPECT_EQ(rebuilds, 1);
}

TEST_F(Market, TheTutorialGetsTenTrucksAndNoCountdown) {
    struct Tutorial : Owner, TutorialHooks {
        bool IsTutorialRunning() const override { return true; }
    } tutorial;
    // Must come before the refresh, which asks the hook whether the tutorial is running.
    ConnectHooks<TutorialHooks>(tutorial);
    market.RefreshAuctions(false);
    game.runtime.RunFor(5);
    ASSERT_EQ(Offers().size(), 10u);
    EXPECT_EQ(Offers()[0]->carData->style, CarData::Style::Truck);
    // Still the full 600 after 5 s, so the countdown stands still during the tutorial.
    EXPECT_EQ(market.TimeLeftToNextAuctions(), 600);
}

TEST_F(Market, ASpecialOfferLeadsEveryOrder) {
    const CarPtr car = Offers()[0]->carData;
    const AdvertisementPtr special = Utility::GetSuperDealMarketOffer(Utility::kAnyStyle, car, 0.5f);
    EXPECT_EQ(special->price, car->MarketValue() / 2);
    // A negative factor ends at a price of 0 and not below.
    EXPECT_EQ(Utility::GetSuperDealMarketOffer(Utility::kAnyStyle, car, -2)->price, 0);
    market.AddAdvertisement(special);
    for (const SortState state : {SortState::Default, SortState::Ascending, SortState::Descending}) {
        // Sorts a copy, so that each order starts from the market's own list.
        Advertisements sorted = Offers();
        SortOffers(sorted, state);
        EXPECT_EQ(sorted.front(), special);
    }
}

TEST_F(Market, NeighboursWrapRoundShortLists) {
    const AdvertisementPtr a = Offers()[0], b = Offers()[1];
    // With two offers, the neighbours on both sides wrap round to the same two cars, so each is
    // listed twice; a single offer lists its car once.
    EXPECT_THAT(NeighbourCars({a, b}, 0), ElementsAre(a->carData, a->carData, b->carData, b->carData));
    EXPECT_THAT(NeighbourCars({a}, 0), ElementsAre(a->carData));
}

TEST_F(Market, ShortfallsRoundUpToGemsAndToPacks) {
    // Both results fit 500 of cash to a gem: 1,000 takes exactly 2, and one more takes a third.
    EXPECT_EQ(GemSurcharge::GemsFor(1000), 2);
    EXPECT_EQ(GemSurcharge::GemsFor(1001), 3);
    EXPECT_EQ(GemSurcharge::GemPackFor(1), 1u);
    EXPECT_EQ(GemSurcharge::GemPackFor(100), 3u);
    EXPECT_EQ(GemSurcharge::GemPackFor(3000), 6u);
}

TEST(Bidding, EndsAtTheTopTheBottomOrTheTime) {
    // Takes the bidding by value, so each run starts afresh from the same constants. A tap every
    // 1000 frames amounts to no taps at all.
    const auto play = [](Bidding bidding, int framesPerTap) {
        for (int frame = 1; !bidding.IsOver(); ++frame) {
            bidding.Climb(1 / 60.0f);
            if (frame % framesPerTap == 0) bidding.Tap();
        }
        return bidding;
    };
    const Bidding seasoned(20'000, 7, false, 0), beginner(20'000, 7, true, 0);
    // The top is half as much again as the start, 30,000, passed by at most one frame's climb of
    // about 82. The bottom is half the start, 10,000, passed by at most one tap of 700.
    EXPECT_NEAR(play(seasoned, 1000).Price(), 30'040, 42);
    EXPECT_NEAR(play(seasoned, 2).Price(), 9'650, 350);
    // A tap every 10 frames is 6 a second. In 5 s the price climbs by 24,500 and 30 taps take off
    // 21,000, so it ends at 23,500 because the time is up.
    EXPECT_NEAR(play(seasoned, 10).Price(), 20'000 + 5 * 4'900 - 30 * 700, 100);
    EXPECT_NEAR(play(beginner, 1000).Price(), 20'016, 17);
    // A beginner starts at 15,000, climbs by 1,960 a second and has 10 s: 15,000 + 19,600 - 21,000
    // = 13,600.
    EXPECT_NEAR(play(beginner, 20).Price(), 15'000 + 10 * 1'960 - 30 * 700, 50);
}

// However the presses fall, an auction never sells a car below what the garage pays for it at once: at the shipped
// starting prices, at the ends of what a remote reply may set, for beginners and for dealers.
TEST_F(Market, NoRunOfPressesWinsACarBelowItsQuickSalePrice) {
    std::vector<float> multipliers = config.startingPriceMultipliers;
    multipliers.insert(multipliers.end(), {0.5f, 3.0f});
    // The fixed seed repeats the same runs, so a failure can be reproduced.
    Random random(7);
    int endedAtTheFloor = 0;
    for (int run = 0; run < 4000; ++run) {
        const int value = 10 * random.Range(10, 300'000);
        const float multiplier = random.Pick(multipliers);
        const int lowest = QuickSellPrice(value);
        Bidding bidding(TruncateToInt(multiplier * static_cast<float>(value)), random.Range(1.0f, 50.0f),
                        random.Value() < 0.3f, lowest);
        // Drawn once per run, so some runs hardly press and others press several times a frame.
        const float pressChance = random.Value();
        const float frame = random.Range(1 / 120.0f, 1 / 20.0f);
        // The limit on steps stops an auction that would never end; the assertion after the loop
        // then reports it.
        for (int step = 0; !bidding.IsOver() && step < 100'000; ++step) {
            for (int presses = random.Range(0, 4); presses > 0 && random.Value() < pressChance; --presses)
                bidding.Tap();
            // A press may have ended the auction within this frame, and the price must not climb
            // after that.
            if (!bidding.IsOver()) bidding.Climb(frame);
        }
        ASSERT_TRUE(bidding.IsOver());
        ASSERT_GE(bidding.Price(), lowest) << "worth " << value << ", started at " << multiplier << " of it";
        // Counts the runs that end exactly at the lowest price. Without enough of them the test
        // would pass without ever trying the limit.
        endedAtTheFloor += bidding.Price() == lowest;
    }
    // The presses were fast enough to reach the floor often.
    EXPECT_GT(endedAtTheFloor, 100);
}

}  // namespace
}  // namespace torvane
