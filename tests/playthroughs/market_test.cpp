// Buying cars at the market, by touch alone.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/analytics/report_records.h"
#include "core/inventory/inventory_manager.h"
#include "core/utility/formatting.h"
#include "driver/game_driver.h"
#include "trading/garage/quick_sell.h"
#include "trading/market/auctions_manager.h"
#include "trading/market/auctions_window.h"
#include "ui/dialogs/dialog_window.h"

namespace torvane {
namespace {

using Type = AdvertisementData::AdvertisementType;
using Style = CarData::Style;

// Gives each test a fresh game and the helpers to reach the market, filter its list and open an
// offer. Tests act through taps on named widgets or on remembered points, and then read the
// outcome from the live profile and the displayed offers. They reach into the managers directly
// only to set up a moment that would be slow or random to wait for, such as the end of the
// countdown. StartAtMarket must come before the other helpers, as it is what starts the game.
class MarketPlaythrough : public testing::Test {
protected:
    // Runs after a failed assertion as well, so errors that the game has gathered are reported for
    // every test without each one asking.
    void TearDown() override { EXPECT_THAT(game.Errors(), testing::IsEmpty()); }

    static PlayerProfile& Profile() { return InventoryManager::Profile(); }
    // The offers as the window shows them, after sorting and filtering. A position in this list is
    // also the number in the card's name, which Open relies on.
    static const Advertisements& Listed() { return AuctionsWindow::Instance().DisplayedOffers(); }

    // The edit runs last, so a test can override the defaults set here, as the one about a new
    // bidder does by putting carsPurchased back to 0.
    void StartAtMarket(std::int64_t cash, int gems, const std::function<void(PlayerProfile&)>& edit = {}) {
        game.StartReadyToPlay([&](PlayerProfile& profile) {
            profile.softCurrency = cash;
            profile.premiumCurrency = gems;
            profile.carsPurchased = 5;
            if (edit) edit(profile);
        });
        EnterMarket();
    }

    void EnterMarket() {
        game.Tap("Market");
        // The first card must be there before a test indexes into the list or taps a filter.
        game.WaitFor("offer-0");
    }

    void FilterBy(const std::string& option) {
        game.Tap("style-filter");
        game.Tap(option);
    }

    // Opens the first offer of that type.
    AdvertisementPtr Open(Type type) {
        const auto found =
            std::ranges::find(Listed(), type, [](const auto& offer) { return offer->advertisementType; });
        // Throwing spares the callers a null check: whatever Open returns is an offer whose card
        // has been tapped.
        if (found == Listed().end()) throw DriverError("no such offer is listed");
        // The shared pointer is copied before the taps, because the list may change under the
        // iterator once the game runs on.
        AdvertisementPtr offer = *found;
        // The fourth offer shown, three places from the beginning, has the card "offer-3".
        const std::string card = fmt::format("offer-{}", found - Listed().begin());
        game.ScrollTo(card);
        game.Tap(card);
        return offer;
    }

    GameDriver game;
};

TEST_F(MarketPlaythrough, BrowseBidBuyRefreshAndComeBack) {
    StartAtMarket(500'000, 20);
    EXPECT_EQ(Listed().size(), 55u);
    game.Tap("market-info");
    game.WaitFor("SUPER DEAL -30%");
    game.Tap("close");

    game.Tap("sort");
    EXPECT_TRUE(std::ranges::is_sorted(Listed(), {}, [](const auto& offer) { return offer->price; }));
    FilterBy("Truck");
    for (const AdvertisementPtr& offer : Listed()) EXPECT_EQ(offer->carData->style, Style::Truck);

    const AdvertisementPtr auction = Open(Type::Auction);
    game.Tap("bid");
    // Once bidding has begun, the player can neither move on to another offer nor buy at the full
    // price.
    EXPECT_FALSE(game.CanTap("next-offer") || game.CanTap("buy-now-option"));
    // The loop taps a remembered point instead of looking the button up each time, so the tap that
    // follows the win does not fail for want of a button.
    const Vec2 bidButton = game.Find("bid")->point;
    for (int tap = 0; tap < 70 && Profile().cars.empty(); ++tap) {
        game.Tap(bidButton);
        game.Wait(0.05);
    }
    game.WaitFor("Below Market Price");
    // Fast taps bring the price down to what a quick sale would pay, and no further.
    EXPECT_EQ(auction->carData->paidValue, QuickSellPrice(auction->carData->MarketValue()));
    game.Tap("purchase-continue");

    const AdvertisementPtr fixed = Open(Type::BuyNow);
    game.Tap("buy");
    game.Tap("purchase-continue");
    const AdvertisementPtr skipped = Open(Type::Auction);
    game.Tap("buy-now-option");
    game.Tap("purchase-continue");
    // Three prices are at work: the auction costs what the bidding reached, the fixed offer its
    // listed price, and the auction that was skipped the full market value of its car.
    const std::int64_t cash = 500'000 - auction->carData->paidValue - fixed->price - skipped->carData->MarketValue();
    EXPECT_EQ(Profile().softCurrency, cash);
    EXPECT_EQ(Profile().auctionsCount, 1);

    // Kept as text because the restart loads new objects, so pointers could not show that the
    // offer is the same.
    const std::string offers = ToJson(InventoryManager::Instance().marketData.currentAdvertisements.back()->carData);
    const int timeLeft = AuctionsManager::Instance().TimeLeftToNextAuctions();
    // An hour away must not count against the market: below, the time left is expected within four
    // seconds of what it was.
    game.Restart(3600);
    EnterMarket();
    EXPECT_EQ(Profile().cars.size(), 3u);
    EXPECT_EQ(Profile().softCurrency, cash);
    // The 55 offers less the three cars bought.
    EXPECT_EQ(Listed().size(), 52u);
    EXPECT_EQ(ToJson(InventoryManager::Instance().marketData.currentAdvertisements.back()->carData), offers);
    EXPECT_NEAR(AuctionsManager::Instance().TimeLeftToNextAuctions(), timeLeft, 4);

    // The last minute, in which one deal runs out.
    AuctionsManager::Instance().SetElapsedTime(565);
    InventoryManager::Instance().marketData.currentAdvertisements.front()->timeLeft = 2;
    game.WaitFor("PROLONG");
    game.Wait(5);
    game.Tap("PROLONG");
    // An exact figure can be expected even after the five seconds of waiting, because the
    // countdown stands still while the question is open.
    EXPECT_EQ(AuctionsManager::Instance().TimeLeftToNextAuctions(), 330);
    game.WaitFor("offer-0");
    const auto sold = std::ranges::find_if(Listed(), [](const auto& offer) { return offer->IsSold(); });
    ASSERT_NE(sold, Listed().end());
    const std::string soldCard = fmt::format("offer-{}", sold - Listed().begin());
    game.ScrollTo(soldCard);
    game.Tap(soldCard);
    game.WaitFor("Someone was faster");
    game.Tap("guide-accept");

    game.Tap("refresh-gems");
    game.Tap("refresh-cash");
    game.Wait(1);
    EXPECT_EQ(Listed().size(), 55u);
    // Prolonging and the refresh for gems take six gems between them, which leaves 14 of the 20.
    EXPECT_EQ(Profile().premiumCurrency, 20 - 1 - 5);
    EXPECT_EQ(Profile().softCurrency, cash - 2'500);
}

// Drumming an auction down and selling the car at once in the garage must not pay, however quick the fingers: the
// lowest price that the band lets through lies above what a quick sale brings.
TEST_F(MarketPlaythrough, NoAuctionIsWonCheaplyEnoughToProfitFromAQuickSale) {
    // Cash enough for all twenty rounds, five styles at four speeds, so that no purchase falls
    // short and asks for gems.
    StartAtMarket(10'000'000, 0);
    for (const Style style : {Style::Truck, Style::Sedan, Style::SUV, Style::Coupe, Style::Super}) {
        for (const int tapsASecond : {10, 12, 15, 60}) {
            const auto isWanted = [&](const AdvertisementPtr& offer) {
                return offer->advertisementType == Type::Auction && offer->carData->style == style;
            };
            // The offers are random, so they are drawn again until an auction of the wanted style
            // is among them. With the filter set to that style, Open then cannot pick another.
            do {
                AuctionsManager::Instance().RefreshAuctions(false);
            } while (std::ranges::none_of(AuctionsManager::Instance().CurrentAdvertisements(), isWanted));
            FilterBy(NameOf(style));
            const AdvertisementPtr auction = Open(Type::Auction);
            const CarPtr car = auction->carData;
            const std::int64_t cash = Profile().softCurrency;
            game.Tap("bid");
            const Vec2 bidButton = game.Find("bid")->point;
            for (int tap = 0; tap < 600 && !std::ranges::count(Profile().cars, car); ++tap) {
                game.Tap(bidButton);
                // The pause is the interval between taps less one frame at 60 a second: at 10 taps
                // a second it is about 0.083 seconds, and at 60 it is nothing.
                game.Wait(1.0 / tapsASecond - 1.0 / 60);
            }
            game.Tap("purchase-continue");
            game.Tap("Garage");
            game.Tap("garage-tab-" + NameOf(style));
            game.Tap("quick-sell-arrow");
            game.Tap("quick-sell");
            // The car must really be gone, or the cash check below would pass merely because the
            // car was paid for and not yet sold.
            ASSERT_EQ(std::ranges::count(Profile().cars, car), 0);
            // Breaking even is allowed; only a gain fails.
            EXPECT_LE(Profile().softCurrency, cash)
                << NameOf(style) << " at " << tapsASecond << " taps a second: paid " << car->paidValue << " of "
                << auction->price << ", worth " << car->MarketValue();
            // Sales move the career on, and a new level brings its offer.
            game.Wait(1);
            if (game.CanTap("offer-close")) game.Tap("offer-close");
            game.Tap("Market");
        }
    }
}

// The result leaves the list in sight at its sides: the cards in view are whole, not empty frames.
TEST_F(MarketPlaythrough, TheListShowsBesideThePurchaseResult) {
    StartAtMarket(500'000, 0);
    Open(Type::BuyNow);
    game.Tap("buy");
    game.WaitFor("purchase-continue");
    game.Wait(1);
    ASSERT_TRUE(game.HasText("It's yours!"));
    for (const AdvertisementPtr& offer : {Listed()[0], Listed()[1]}) {
        // The cards show mileage rounded to tens and with commas, so the expected text is built in
        // the same way.
        const int mileage = Utility::RoundToTens(offer->carData->mileage);
        EXPECT_TRUE(game.HasText(Utility::FormatToNumberWithCommas(static_cast<float>(mileage)) + " mi"))
            << offer->carData->carName << " at the top of the list";
    }
}

TEST_F(MarketPlaythrough, AShortfallIsPaidInGemsOnceEvenAfterARebuild) {
    StartAtMarket(100, 1000);
    const AdvertisementPtr offer = Open(Type::BuyNow);
    game.Tap("buy");
    game.Tap("CANCEL");
    EXPECT_TRUE(Profile().cars.empty());

    game.Tap("buy");
    // The offers are replaced while the purchase is under way, yet the one already chosen must
    // still be the one bought.
    AuctionsManager::Instance().RefreshAuctions(false);
    game.WaitFor("dialog-ok");
    // The point is kept so that a second, hasty tap can land where the button was, even after the
    // first has closed the question. It must not pay twice.
    const Vec2 ok = game.Find("dialog-ok")->point;
    game.Tap(ok);
    game.Tap(ok);
    game.Tap("purchase-continue");
    EXPECT_THAT(Profile().cars, testing::ElementsAre(offer->carData));
    EXPECT_EQ(Profile().softCurrency, 0);
    // All the cash goes first and gems cover the rest, one for each 500 begun. At a price of
    // 12,000 the shortfall is 11,900, and (11,900 + 499) / 500 gives 24 gems.
    EXPECT_EQ(Profile().premiumCurrency, 1000 - (offer->price - 100 + 499) / 500);
}

TEST_F(MarketPlaythrough, AGemPackIsBoughtOnceAndThePurchaseGoesOn) {
    StartAtMarket(0, 0);
    Open(Type::BuyNow);
    // With neither cash nor gems, buying leads through two questions, the shortfall and then the
    // gem pack, and ends at the store's sheet, which each caller answers in its own way.
    const auto goToStore = [this] {
        game.Tap("buy");
        game.Tap("dialog-ok");
        game.WaitFor("gem pack?");
        game.Tap("dialog-ok");
    };
    goToStore();
    game.Tap("sheet-decline");
    game.WaitFor("Purchase failed!");
    game.Tap("OK");
    EXPECT_THAT(Profile().cars, testing::IsEmpty());

    goToStore();
    game.Tap("sheet-accept");
    game.Tap("purchase-continue");
    game.WaitFor("sort");
    EXPECT_EQ(Profile().cars.size(), 1u);
    // The pack need only cover the price; what is left over depends on the random offer.
    EXPECT_GE(Profile().premiumCurrency, 0);
}

TEST_F(MarketPlaythrough, TheArrowsGoRoundTheListAndPassOverSoldOffers) {
    StartAtMarket(500'000, 0);
    const AdvertisementPtr expected = Listed()[2];
    // A timed offer with no time left counts as sold, so the arrows should skip the second card.
    Listed()[1]->isTimedOffer = true;
    Listed()[1]->timeLeft = 0;
    game.Tap("offer-0");
    // From the first card, back goes round to the last, forward returns to the first, and forward
    // again passes over the second to the third.
    for (const char* arrow : {"previous-offer", "next-offer", "next-offer"}) game.Tap(arrow);
    // The third offer is random, so the button that buys it outright depends on its type.
    game.Tap(expected->advertisementType == Type::Auction ? "buy-now-option" : "buy");
    EXPECT_THAT(Profile().cars, testing::ElementsAre(expected->carData));
}

TEST_F(MarketPlaythrough, OnlyAVideoWatchedToItsEndRefreshesTheMarket) {
    StartAtMarket(0, 0);
    const AdvertisementPtr first = Listed().front();
    game.Tap("refresh-video");
    game.Tap("sheet-decline");
    game.Tap("refresh-video");
    // The second video is still open here, and the declined one has earned nothing, so the old
    // offer must still lead the list.
    EXPECT_EQ(Listed().front(), first);
    game.Tap("sheet-accept");
    game.Wait(1);
    EXPECT_THAT(Listed(), testing::Not(testing::Contains(first)));
}

TEST_F(MarketPlaythrough, TheCountdownResumesWhenTheProlongQuestionIsDeclinedOrReplaced) {
    StartAtMarket(500'000, 0);
    AuctionsManager& market = AuctionsManager::Instance();
    market.SetElapsedTime(575);
    game.Tap("PROLONG");
    game.WaitFor("Not enough gems");
    game.Wait(1);
    // With no gems, the tap on PROLONG leads to a second question, and the countdown has to stay
    // suspended through that one too.
    EXPECT_TRUE(market.CountdownSuspended);
    game.Tap("CANCEL");
    EXPECT_FALSE(market.CountdownSuspended);

    market.SetElapsedTime(575);
    game.WaitFor("PROLONG");
    // This message takes the place of the question, which is thus never answered; the countdown
    // must not wait for an answer that cannot come.
    DialogWindow::Instance().Show("Something else", "News");
    game.Tap("dialog-ok");
    game.Wait(1);
    EXPECT_FALSE(market.CountdownSuspended);
}

// Asked over another message, the question would wipe it out.
TEST_F(MarketPlaythrough, TheProlongQuestionWaitsForAnOpenMessage) {
    StartAtMarket(500'000, 0);
    DialogWindow::Instance().Show("Something else", "News");
    AuctionsManager::Instance().SetElapsedTime(575);
    game.Wait(2);
    EXPECT_TRUE(game.HasText("Something else"));
    EXPECT_FALSE(game.CanTap("PROLONG"));
    game.Tap("dialog-ok");
    game.WaitFor("PROLONG", 3);
}

TEST_F(MarketPlaythrough, ANewBidderIsCoachedAndLeavingEndsTheAuction) {
    StartAtMarket(500'000, 0, [](PlayerProfile& profile) {
        // Undoes the five purchases that StartAtMarket gives, so that the player counts as new and
        // the tips appear.
        profile.carsPurchased = 0;
        profile.marketIntroduced = profile.marketBiddingTipIntroduced = false;
    });
    Open(Type::Auction);
    game.WaitFor("To buy this car");
    game.Tap("guide-accept");
    game.Tap("bid");
    game.WaitFor("Tap \"Bargain\"");
    game.Wait(20);
    game.Tap("guide-accept");
    game.Tap("offer-back");
    game.Wait(20);
    // Twenty seconds after leaving, the auction must not have gone on and won a car, nor may a
    // changed time scale outlast it.
    EXPECT_TRUE(Profile().cars.empty());
    EXPECT_EQ(Time().Scale(), 1);
}

TEST_F(MarketPlaythrough, LockedGaragesAreRentedOrUnlockedAndAFullOneGetsASlot) {
    StartAtMarket(500'000, 20);
    game.Wait(5);
    // The remote settings unlock every garage as they arrive.
    for (const Style style : {Style::Sedan, Style::SUV}) Profile().GetGarageData(style)->isUnlocked = false;
    // With no slots at all the garage is full without a single car in it.
    Profile().GetGarageData(Style::Truck)->slots = 0;

    FilterBy("Sedan");
    game.Tap("offer-0");
    game.Tap("unlock-gems");
    EXPECT_EQ(Profile().premiumCurrency, 20) << "it costs more than that";
    game.Tap("rent-gems");
    EXPECT_TRUE(Profile().GetGarageData(Style::Sedan)->isRented);
    // Renting takes 4 of the 20 gems, which were too few for unlocking.
    EXPECT_EQ(Profile().premiumCurrency, 16);
    game.Tap("offer-back");

    FilterBy("SUV");
    Open(Type::Auction);
    game.Tap("unlock-cash");
    game.WaitFor("bid");
    // Unlocking the garage costs 120,000 of the 500,000, and the same offer then goes on to its
    // bidding.
    EXPECT_EQ(Profile().softCurrency, 380'000);
    game.Tap("offer-back");

    FilterBy("Truck");
    Open(Type::BuyNow);
    // Accepting the question adds the one slot that the purchase below needs.
    game.Tap("dialog-ok");
    game.Tap("buy");
    game.Tap("purchase-continue");
    EXPECT_EQ(Profile().GetGarageData(Style::Truck)->slots, 1);
}

}  // namespace
}  // namespace torvane
