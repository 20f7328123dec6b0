/*
 * Plays the selling screen as a player would: taps, drags and waits go in through the game driver,
 * and results are read back from the profile, the offer card and the texts on screen. Most tests
 * begin with Open, which starts the game from a known profile and stops at the list of cars. Offer
 * then fixes the outcome of a negotiation, so no result hangs on chance, but the spin still takes
 * game time and has to be waited for or skipped. After each test the fixture checks that the
 * driver has gathered no errors.
 */
#include <gtest/gtest.h>

#include "core/stats/player_stats.h"
#include "driver/game_driver.h"
#include "platform/kit/slider.h"
#include "platform/widgets/image.h"
#include "support/core_game.h"
#include "trading/advertising/advertising_option.h"
#include "trading/clients/bartering_manager.h"
#include "trading/clients/client_generator.h"
#include "trading/selling/bartering_window.h"
#include "trading/selling/client_requirements_car_panel.h"
#include "trading/selling/sell_chance.h"
#include "trading/selling/spinner_panel.h"

namespace torvane {
namespace {

constexpr int kCash = 10'000;
constexpr int kGems = 20;
constexpr int kBudget = 20'000;

class Selling : public testing::Test {
protected:
    // On the selling screen, with a sedan and a truck, and a client who wants that sedan.
    void Open(const ProfileEdit& edit = {}) {
        game.StartReadyToPlay([&](PlayerProfile& profile) {
            profile.softCurrency = kCash;
            profile.premiumCurrency = kGems;
            profile.cars = {MakeCar("Brisco", 11'000), MakeCar("Haulo", 6'000)};
            profile.currentClient = std::make_shared<ClientData>();
            profile.currentClient->requestedCar = MakeCar("Brisco");
            profile.currentClient->budget = kBudget;
            // Runs after the defaults, so a test can override any of them, such as the requested
            // car or the client's refusals. The default argument is empty and is skipped.
            if (edit) edit(profile);
        });
        game.Tap("Sell");
        game.WaitFor("sell-car-0");
    }

    // The length of the drag is a share of the touch target's own width, so it does not depend on
    // the screen's size. The wait comes first because Find has nothing to return until the slider
    // is there.
    void DragPriceBy(float shareOfTrack) {
        game.WaitFor("price");
        const TouchTarget handle = *game.Find("price");
        game.Drag(handle.point, handle.point + Vec2(handle.size.x * shareOfTrack, 0));
    }

    // Fixes the outcome before the tap that places the offer, and returns without waiting for the
    // spin to end.
    void Offer(bool isAccepted) {
        BarteringManager::Instance().hardcodedOutcome = isAccepted;
        game.Tap("place-offer");
    }

    // Comparing with an empty list, rather than asking whether it is empty, makes a failure print
    // the errors themselves.
    void TearDown() override { EXPECT_EQ(game.Errors(), std::vector<std::string>{}); }

    static PlayerProfile& Profile() { return InventoryManager::Profile(); }
    static const OfferLayout& OfferCard() { return BarteringWindow::Instance().Layout().offer; }
    static int Price() { return static_cast<int>(OfferCard().slider->Value()); }

    GameDriver game;
};

TEST_F(Selling, ThreeRefusalsThenASaleAndItsChest) {
    Open();
    game.Tap("sell-car-0");
    EXPECT_TRUE(game.HasText("95%"));
    DragPriceBy(0.8f);
    EXPECT_EQ(Price(), 2 * kBudget);
    EXPECT_TRUE(game.HasText("3%"));

    Offer(false);
    game.Wait(3.5);
    EXPECT_FALSE(OfferCard().sellChance->PointsAtSale());
    // A refusal takes a tenth off the price, 40,000 to 36,000, and the lowered price becomes the
    // ceiling: the step up leaves it unchanged and brings a remark from the client.
    EXPECT_EQ(Price(), 36'000);
    game.Tap("price-up");
    EXPECT_EQ(Price(), 36'000);
    EXPECT_TRUE(game.HasText("won't hear of a higher price"));
    Offer(false);
    game.Tap("skip-spin");
    Offer(false);
    game.WaitFor("Client refused!");
    EXPECT_FALSE(BarteringManager::CurrentClient());
    // The three refused offers count as one failed negotiation, and the sale below sets the count
    // back to zero.
    EXPECT_EQ(Profile().negotiationsFailedConsecutively, 1);

    // With one car left to ask for, the next client's perfect match is known.
    Profile().cars.pop_back();
    Profile().uniqueClientTutorialIntroduced = false;
    game.WaitFor("The showroom is quiet");
    game.Tap("client-for-cash");
    ASSERT_TRUE(BarteringManager::CurrentClient());
    BarteringManager::CurrentClient()->requestedCar = Profile().cars[0];
    // Read after the client has been paid for, so that what is added from here on is only the
    // price and the gift.
    const std::int64_t cash = Profile().softCurrency;
    EXPECT_LT(cash, kCash);
    game.Tap("sell-car-0");
    const int price = Price();
    Offer(true);
    game.WaitFor("Car sold!");
    game.Wait(0.2);
    EXPECT_TRUE(OfferCard().sellChance->PointsAtSale());
    EXPECT_EQ(Profile().softCurrency, cash + price);
    EXPECT_EQ(Profile().negotiationsFailedConsecutively, 0);

    game.Tap("claim-gift");
    game.WaitFor("to-car-market");
    game.Restart();
    // Taking away the earlier cash and the price leaves the chest's content: either 1,000 in cash
    // and no gems, or no cash and one gem. Reading it after the restart also shows that it was
    // saved.
    const std::pair gift{Profile().softCurrency - cash - price, Profile().premiumCurrency - kGems};
    EXPECT_TRUE((gift == decltype(gift){1000, 0}) || (gift == decltype(gift){0, 1}));
    EXPECT_TRUE(Profile().cars.empty());

    using enum TransactionType;
    std::vector<std::pair<TransactionType, int>> log;
    for (const Transaction& entry : PlayerStats::Instance().data.transactions)
        log.emplace_back(entry.transactionType, entry.transactionValue);
    // Each offer is logged at its own price. The third stands at 36,000 less a tenth, 32,400, and
    // is logged as the failure because it ended the negotiation.
    EXPECT_EQ(log,
              (decltype(log){{SellAttempt, 40'000}, {SellAttempt, 36'000}, {SellFail, 32'400}, {SellSuccess, price}}));
}

// The spinner's arrow marks the ring: once the ring is back on the card, the arrow must not stay over it.
TEST_F(Selling, TheSpinnersArrowGoesWithTheRing) {
    Open();
    game.Tap("sell-car-0");
    // The ring returns to the card after a refusal as well as after a sale, so both are played,
    // the refusal first because it leaves the client there for a second offer.
    for (const bool isAccepted : {false, true}) {
        Offer(isAccepted);
        // Eight seconds are checked one frame at a time, so an arrow left behind for a single
        // frame is caught too.
        for (int frame = 0; frame < 8 * 60; ++frame) {
            game.Wait(1.0 / 60);
            const auto* arrow = Scenes().Root().FindFirst<Widget>("spinner-arrow");
            ASSERT_NE(arrow, nullptr);
            // The ring counts as spinning for as long as it sits somewhere beneath a SpinnerPanel
            // in the widget tree.
            const bool isRingSpinning = OfferCard().sellChance->FindAbove<SpinnerPanel>() != nullptr;
            ASSERT_TRUE(!arrow->IsActiveInHierarchy() || isRingSpinning) << "frame " << frame;
        }
    }
}

TEST_F(Selling, LeavingDuringTheSpinSellsTheCarOnce) {
    Open();
    game.Tap("sell-car-1");
    const int price = Price();
    Offer(true);
    game.Wait(0.5);
    game.Tap("Map");
    // Leaving settles the sale at once instead of waiting for the spin to end. Coming back and
    // waiting six seconds gives a second payment time to appear, which the cash and the count of
    // cars sold would reveal.
    EXPECT_EQ(Profile().cars.size(), 1u);
    game.Tap("Sell");
    game.Wait(6);
    EXPECT_EQ(Profile().softCurrency, kCash + price);
    EXPECT_EQ(Profile().carsSold, 1);
    EXPECT_TRUE(game.CanTap("sell-car-0"));
    EXPECT_FALSE(game.CanTap("sell-car-1"));
}

TEST_F(Selling, TheRequestShowsItsCarInItsOwnColoursInBothLooks) {
    for (const char* requested : {"Brisco", "Goliath"}) {
        Open([&](PlayerProfile& profile) {
            profile.currentClient->requestedCar = MakeCar(requested);
            profile.currentClient->isUnique = profile.currentClient->requestedCar->isUnique;
        });
        const auto cards = BarteringWindow::Instance().FindAll<ClientRequirementsCarPanel>();
        ASSERT_FALSE(cards.empty());
        for (ClientRequirementsCarPanel* card : cards) {
            EXPECT_EQ(card->Car()->carName, requested);
            // White is the neutral tint: it multiplies the picture's colours by one and so leaves
            // them as they are.
            EXPECT_EQ(card->carSpecifications.carImage->GetColor(), Color::White());
        }
        // Open starts the game anew on each pass, so the running one is quit first.
        game.Quit();
    }
}

TEST_F(Selling, ASavedClientWithImpossibleRefusalsGetsOneLastOffer) {
    // Seven is more than the three refusals that end a negotiation in play. The client must still
    // accept an offer being made, and leave after that one refusal.
    Open([](PlayerProfile& profile) { profile.currentClient->refusals = 7; });
    game.Tap("sell-car-0");
    Offer(false);
    game.WaitFor("Client refused!");
}

TEST_F(Selling, TheListSortsFiltersAndRefusesCarsThatCannotBeSold) {
    // Placed in front, this car is row 0 and draws the refusal. After sorting, row 0 is a car that
    // the client does want, which the 95% shows.
    Open([](PlayerProfile& profile) { profile.cars.insert(profile.cars.begin(), MakeCar("Regalis")); });
    game.Tap("sell-car-0");
    EXPECT_TRUE(game.HasText("You cannot sell this car to this client"));
    game.Tap("sell-sort");
    game.Tap("sell-car-0");
    EXPECT_TRUE(game.HasText("95%"));
    game.Tap("change-car");
    game.Tap("sell-filter");
    game.Tap("Truck");
    game.Wait(0.5);
    EXPECT_TRUE(game.HasText("Haulo"));
    EXPECT_FALSE(game.CanTap("sell-car-1"));
}

// The list shows every car after a sale, so the filter must say so.
TEST_F(Selling, ASaleFromAFilteredListSetsTheFilterBackToAll) {
    Open();
    game.Tap("sell-filter");
    game.Tap("Truck");
    game.Wait(0.5);
    // Rows are numbered within the filtered list, so row 0 is the truck here. The sedan is left
    // over for the full list to show after the sale.
    game.Tap("sell-car-0");
    Offer(true);
    game.WaitFor("Car sold!");
    game.WaitFor("sell-car-0");
    EXPECT_TRUE(game.HasText("All"));
    EXPECT_TRUE(game.HasText("Brisco"));
}

// The collector's lesson ends with the collector, and says nothing about the clients after.
TEST_F(Selling, TheCollectorsLessonEndsWithTheCollector) {
    game.StartReadyToPlay([](PlayerProfile& profile) {
        profile.cars = {MakeCar("Brisco", 11'000)};
        // With the count of sales at this interval and no client in the profile, the next client
        // to come is the collector.
        profile.carsSold = ClientGenerator::kCarsSoldIntervalForUniqueClient;
        profile.uniqueClientTutorialIntroduced = false;
    });
    game.Tap("Sell");
    game.WaitFor("Clients like this");
    game.Tap("guide-accept");
    game.Tap("Map");
    game.Tap("guide-accept");
    const ClientPtr collector = BarteringManager::CurrentClient();
    ASSERT_TRUE(collector && collector->isUnique);
    // Adds a copy, so that the player's car and the client's request are separate objects. It goes
    // behind the sedan and is therefore sell-car-1.
    InventoryManager::Instance().AddCar(std::make_shared<CarData>(*collector->requestedCar));
    game.Tap("Sell");
    game.Tap("sell-car-1");
    for (int offer = 0; offer < ClientData::kMaxOffers; ++offer) {
        Offer(false);
        game.Wait(5);
    }
    game.WaitFor("That one got away");
    game.Tap("guide-accept");

    game.WaitUntil([] { return BarteringManager::CurrentClient() != nullptr; }, "the next client");
    BarteringManager::CurrentClient()->requestedCar = MakeCar("Brisco");
    game.Tap("sell-car-0");
    Offer(true);
    game.WaitFor("Car sold!");
    // The perfect match's reward comes first; the lesson's line would follow it.
    game.Tap("claim-gift");
    // Gives the lesson's line time to appear, since its absence proves nothing right after the
    // tap.
    game.Wait(3);
    EXPECT_FALSE(game.HasText("What a sale!"));
}

TEST_F(Selling, CampaignsAddUpShortenTheWaitAndOutliveARestart) {
    Open();
    game.Tap("reject");
    game.Tap("client-for-gems");
    EXPECT_TRUE(BarteringManager::CurrentClient());
    game.Tap("advertise");
    game.Tap("campaign-2");
    game.WaitFor("Not enough gems to process purchase!");
    game.Tap("guide-accept");
    game.Tap("campaign-0");
    game.Tap("confirm-ok");
    // One gem went on the client and four on the campaign, which leaves 15 of 20. The campaign
    // refused above cost nothing.
    EXPECT_EQ(Profile().premiumCurrency, kGems - 1 - 4);
    game.Tap("close");
    EXPECT_EQ(game.View(), "Map");

    game.Restart(600);
    // The two purchases add up to 300 + 1,800 seconds, and the ten minutes away count against
    // them, which leaves about 1,500. The margin covers the seconds spent playing.
    EXPECT_NEAR(Profile().campaignData.timeLeftInSeconds, 300 + 1800 - 600, 20);
    game.Tap("Sell");
    game.Tap("reject");
    // Enough for the one-second wait that a running campaign brings, but far short of the usual
    // 15.
    game.Wait(1.5);
    EXPECT_TRUE(BarteringManager::CurrentClient());
}

TEST_F(Selling, OpeningANegotiationSoundsTheSliderOnce) {
    Open();
    // Drops the sounds made on the way to the list, so only those of the opening negotiation are
    // counted.
    game.ClearRecords();
    game.Tap("sell-car-0");
    game.Wait(1);
    EXPECT_EQ(std::ranges::count(game.Sounds(), "offerButtonSlider2"), 1);
}

TEST_F(Selling, AHeldStepButtonRepeatsUntilItIsLetGo) {
    Open();
    game.Tap("sell-car-0");
    game.Wait(1);
    const int start = Price();
    game.Press(game.Find("price-up")->point);
    game.Wait(0.4);
    // The press steps once by 100, and after 0.4 seconds the repeats have not yet begun. The next
    // 0.6 seconds bring about ten more steps, hence 1,100 with a margin of one step.
    EXPECT_EQ(Price(), start + 100);
    game.Wait(0.6);
    game.Release();
    const int reached = Price();
    EXPECT_NEAR(reached, start + 1100, 100);
    game.Wait(1);
    EXPECT_EQ(Price(), reached);
}

TEST_F(Selling, AVideoBringsAClientAndFiveMinutesOfAdvertising) {
    Open();
    game.Tap("reject");
    game.Tap("client-for-video");
    game.Tap("sheet-accept");
    // The reward arrives only after the video, so the test waits for the campaign rather than for
    // a fixed time.
    game.WaitUntil([] { return Profile().campaignData.isActive; }, "the video's reward");
    EXPECT_TRUE(Profile().currentClient);
    EXPECT_EQ(Profile().campaignData.durationInSeconds, 300);
    EXPECT_EQ(Profile().premiumCurrency, kGems);
}

TEST_F(Selling, TheCampaignCardFollowsAPurchase) {
    Open();
    BarteringWindow::Instance().Add<AdvertisingOption>().At(anchor::kCenter).Floating().Width(1000);
    game.WaitFor("Inactive");
    EXPECT_TRUE(game.HasText("15s"));
    Profile().campaignData.PurchaseCampaign(60);
    // Two seconds into a campaign of 60, this shows that the card counts down and not merely that
    // it has noticed the purchase.
    game.WaitFor("00:58");
    EXPECT_TRUE(game.HasText("Active") && game.HasText("1s"));
}

}  // namespace
}  // namespace torvane
