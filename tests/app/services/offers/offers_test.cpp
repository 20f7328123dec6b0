/*
 * Buys the welcome pack and the one-time offer with the taps a player would make, and compares the
 * profile with what the offers promise. Most tests share the ShopGame fixture, whose Accept
 * completes a payment and whose OpenShop shows the cards. The pack's time starts to run with the
 * end of the tutorial or a direct TimedOffer::Init. The test of a new player starts a bare game
 * instead, as it has to pass through the introduction and the guide.
 */
#include <gmock/gmock.h>

#include "core/utility/formatting.h"
#include "platform/json/config.h"
#include "services/offers/offer_windows.h"
#include "services/offers/offers_config.h"
#include "services/offers/time_countdown.h"
#include "support/recorded_reports.h"
#include "support/shop_game.h"

namespace torvane {
namespace {

using Offers = ShopGame;

TEST_F(Offers, TheWelcomePackIsBoughtFromItsBadgeAndThenGoneEverywhere) {
    RecordedReports reports;
    UIManager::Instance().SetView(UIManager::View::Map, "Test");
    game.Wait(0.5);
    EXPECT_FALSE(game.CanTap("welcome-badge"));
    WelcomePackPopup::Instance().OnTutorialFinished();
    // The text is cut short on purpose: it matches any moment from 00:29:50 to 00:29:59, so the
    // check does not hang on one exact second.
    game.WaitFor("00:29:5");
    game.Tap("offer-close");
    const size_t cars = Profile().cars.size();
    game.Tap("welcome-badge");
    game.Tap("offer-buy");
    Accept();

    EXPECT_EQ(Profile().cars.size(), cars + 2);
    EXPECT_EQ(Profile().softCurrency, 45'000);
    EXPECT_EQ(Profile().premiumCurrency, kGems + 120);
    EXPECT_EQ(Profile().customizationData.ownedCustomizationsIds.back(), 10);
    EXPECT_EQ(reports.Values("IS-welcome-pack-purchased"), Texts{"map"});
    // Buying must clear the window and the badge at once, and the shop's card below as well, or
    // the pack could be bought twice.
    EXPECT_FALSE(game.CanTap("offer-buy") || game.CanTap("welcome-badge"));
    OpenShop();
    EXPECT_FALSE(game.CanTap("welcome-buy"));
}

// The pack's cars come from fixed seeds: the card shows the same ones every time, and they are the ones granted.
TEST_F(Offers, TheWelcomePackGrantsTheCarsThatItsCardShows) {
    // Goes back to the map before opening the shop, so the card is shown anew and a change of cars
    // between two visits would come to light.
    const auto shownWorth = [&] {
        UIManager::Instance().SetView(UIManager::View::Map, "Test");
        OpenShop();
        for (const std::string& text : game.Screen().texts) {
            if (text.starts_with("Worth ")) return text;
        }
        return std::string();
    };
    const std::string worthText = shownWorth();
    ASSERT_FALSE(worthText.empty());
    EXPECT_EQ(shownWorth(), worthText);
    EXPECT_THAT(game.Screen().texts, testing::Contains("SUV Car"));

    const size_t cars = Profile().cars.size();
    game.Tap("welcome-buy");
    Accept();
    ASSERT_EQ(Profile().cars.size(), cars + 2);
    std::int64_t worth = 0;
    // Granted cars are added at the end, so those from the old count onwards are the pack's.
    for (size_t i = cars; i < Profile().cars.size(); ++i) {
        EXPECT_EQ(Profile().cars[i]->style, Config<OffersConfig>().welcomePack.cars.carStyle);
        worth += Profile().cars[i]->MarketValue();
    }
    // The sum is formatted as on the card, because the card shows a shortened figure that could
    // not be compared with the exact one.
    EXPECT_EQ(worthText, "Worth $" + Utility::FormatToThousands(worth));
}

TEST_F(Offers, AWelcomePackThatRunsOutAtTheTillIsStillGranted) {
    EXPECT_TRUE(game.HasText("01:01:01"));
    TimedOffer::Init();
    game.Tap("welcome-buy");
    // The pack's 30 minutes end while the payment is still open. The card disappears, but a
    // purchase already begun must be granted in full.
    game.Away(31 * 60);
    game.Wait(1.1);
    EXPECT_FALSE(game.HasText("Worth"));
    Accept();
    EXPECT_EQ(Profile().oneTimeOffersBought, Texts{"welcomePack"});
    EXPECT_EQ(Profile().premiumCurrency, kGems + 120);
}

TEST_F(Offers, TheOneTimeOfferReturnsEveryFifteenSalesUntilItIsBought) {
    // Raises the event of a sale directly, so the test can jump from one count to another without
    // selling cars.
    const auto comesUpAt = [&](int carsSold) {
        InventoryManager::Instance().carsSoldChanged.Raise(carsSold);
        game.Wait(0.5);
        return game.CanTap("offer-buy");
    };
    ASSERT_TRUE(comesUpAt(15));
    game.Tap("offer-close");
    EXPECT_FALSE(comesUpAt(16));
    ASSERT_TRUE(comesUpAt(30));
    game.Tap("offer-buy");
    Accept();
    EXPECT_EQ(Profile().premiumCurrency, kGems + 350);
    // 45 is again a multiple of 15, so it is the purchase that keeps the offer away.
    EXPECT_FALSE(comesUpAt(45));
}

TEST(WelcomePack, IsTheFirstThingSoldToANewPlayerAndWaitsForTheTutorialsEnd) {
    GameDriver game;
    game.Start();
    game.LogIn();
    game.Tap("intro-skip");
    game.Wait(2);
    EXPECT_FALSE(game.HasText("GO TO SHOP"));
    game.Tap("gdpr-accept");
    // Four bubbles into the guide the pack's time must not be running yet. Skipping the rest ends
    // the tutorial and brings up the offer.
    for (int bubble = 0; bubble < 4; ++bubble) game.Tap("guide-accept");
    EXPECT_FALSE(TimedOffer::HasStarted());
    game.Tap("guide-skip");
    game.Tap("offer-close");
    game.Restart();
    EXPECT_TRUE(game.CanTap("welcome-badge"));
}

TEST(TimeCountdown, ShowsHoursOnlyWhenThereAreAny) {
    // 3725 seconds are 1 * 3600 + 2 * 60 + 5, so the hours appear. This form ends in a blank,
    // while the one without hours does not.
    EXPECT_EQ(TimeCountdown::TextFor(3725, TimeCountdown::Format::Short), "01:02:05 ");
    EXPECT_EQ(TimeCountdown::TextFor(59, TimeCountdown::Format::Short), "00:59");
}

}  // namespace
}  // namespace torvane
