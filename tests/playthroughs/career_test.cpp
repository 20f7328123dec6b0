// What the career adds after the first play: the ways to the challenges, the celebrations and two introductions.
#include <gmock/gmock.h>

#include "career/challenges/missions_manager.h"
#include "core/inventory/inventory_manager.h"
#include "core/remote/remote_config_manager.h"
#include "driver/game_driver.h"
#include "services/settings/rate_window.h"
#include "support/core_game.h"
#include "support/installation.h"
#include "trading/advertising/advertising_panel.h"
#include "trading/clients/bartering_manager.h"
#include "trading/market/auctions_window.h"
#include "trading/market/car_style_filter.h"

namespace torvane {
namespace {

using testing::ElementsAre;

// Plays the game through its screen, by tapping named buttons and waiting for texts, with the
// profile first put into the state a test needs. The fixture holds the steps the tests share: one
// reads a guide bubble, one makes an offer with a chosen outcome, and one plays up to the
// collector's car for the two tests that differ only in how he answers. Results are read from the
// profile and the game's singletons as well as from the screen.
class CareerPlaythrough : public testing::Test {
protected:
    // Runs after each test, so an error the driver recorded fails a test whose own checks passed.
    void TearDown() override { EXPECT_THAT(game.Errors(), testing::IsEmpty()); }

    static PlayerProfile& Profile() { return InventoryManager::Profile(); }

    // The outcome is fixed before the tap, so chance has no say in the client's answer.
    void Offer(bool isAccepted) {
        BarteringManager::Instance().hardcodedOutcome = isAccepted;
        game.Tap("place-offer");
    }
    // The answer is the button to tap once the line shows. It is passed where the way on is
    // another button than the bubble's own, such as "Map" or "stats".
    void Read(const std::string& line, const std::string& answer = "guide-accept") {
        game.WaitFor(line);
        game.Tap(answer);
    }

    // From the first collector's arrival until the car that was asked for is on offer.
    void FetchTheCollectorsCar() {
        // Starting with no gems is what gives the later check for 0 its meaning: the gift comes
        // in, the purchase takes it out, and a larger gift would leave a remainder.
        game.StartReadyToPlay([](PlayerProfile& profile) {
            profile.carsSold = ClientGenerator::kCarsSoldIntervalForUniqueClient;
            profile.uniqueClientTutorialIntroduced = false;
            profile.premiumCurrency = 0;
        });
        game.Tap("Sell");
        Read("Clients like this");
        Read("that very car", "Map");
        Read("It won't stay long");
        game.Tap("UniqueCarNotification");
        Read("This one is on me!");
        Read("Buy it, and then");
        game.Tap("BuyGems");
        game.Wait(4);
        if (game.CanTap("purchase-continue")) game.Tap("purchase-continue");
        EXPECT_EQ(Profile().premiumCurrency, 0) << "the gift is just the price";
        game.Tap("Sell");
        game.Tap("sell-car-0");
    }

    GameDriver game;
};

TEST_F(CareerPlaythrough, TheFirstCollectorIsServedWithAGiftOfGems) {
    FetchTheCollectorsCar();
    Offer(true);
    game.Tap("claim-gift");
    Read("What a sale!");
    EXPECT_TRUE(Profile().cars.empty());
    game.Tap("Map");
    // The flag is read after the restart, so it must have outlived the session and not just been
    // set in memory.
    game.Restart();
    EXPECT_TRUE(Profile().uniqueClientTutorialIntroduced);
}

TEST_F(CareerPlaythrough, ACollectorWhoRefusesEndsTheIntroductionToo) {
    FetchTheCollectorsCar();
    // Uses up every offer the client allows, each one refused.
    for (int offer = 0; offer < ClientData::kMaxOffers; ++offer) Offer(false);
    Read("That one got away.");
    game.Tap("Map");
    EXPECT_EQ(game.View(), "Map");
}

TEST_F(CareerPlaythrough, TheSixteenthSaleIntroducesTheStatistics) {
    game.StartReadyToPlay([](PlayerProfile& profile) {
        // One short of the sixteenth: the single sale below makes it 16.
        profile.carsSold = 15;
        profile.statsTutorialIntroduced = false;
        profile.cars = {MakeCar("Haulo", 6'000)};
        // No perfect match, whose reward would come first.
        profile.currentClient = std::make_shared<ClientData>(ClientData{.requestedCar = MakeCar("Brisco")});
        profile.currentClient->budget = 20'000;
    });
    game.Tap("Sell");
    game.Tap("sell-car-0");
    Offer(true);
    Read("Business is booming!", "stats");
    game.WaitFor("Total cash spent");
    EXPECT_TRUE(Profile().statsTutorialIntroduced);
}

TEST_F(CareerPlaythrough, ABeginnersFirstTapOnAKindOfChallengeExplainsIt) {
    game.StartReadyToPlay([](PlayerProfile& profile) { profile.level = 1; });
    game.Tap("Career");
    // The first tap only explains and stays on the missions view; the same button tapped again
    // leads to the place.
    game.Tap("challenge-go-1");
    Read("Go to challenge");
    EXPECT_EQ(game.View(), "Missions");
    game.Tap("challenge-go-1");
    EXPECT_EQ(game.View(), "Bartering");

    game.Tap("Career");
    game.Tap("challenge-go-0");
    game.Tap("guide-second");
    game.Wait(1);
    EXPECT_EQ(game.View(), "Auctions");
    EXPECT_EQ(AuctionsWindow::Instance().Filter().CurrentOptionIndex(), static_cast<int>(CarData::Style::Truck));
    // Matches the whole list in order, so a tag on a further button would fail too.
    EXPECT_THAT(TagValues(game, "IS-challenge-redirect"), ElementsAre("Sell", "Buy"));
}

TEST_F(CareerPlaythrough, LaterTheButtonLeadsStraightToThePlace) {
    // The row counts from 0 and serves both as index into the current challenges and as the number
    // in the button's name.
    struct Case {
        int level, row;
        const char* view;
        bool advertises = false;
    };
    game.StartReadyToPlay();
    Profile().GetGarageData(CarData::Style::Sedan)->isUnlocked = false;
    for (const Case& c : {Case{2, 0, "Map"},
                          {2, 2, "Bartering"},
                          {3, 0, "Auctions"},
                          {4, 1, "Auctions"},
                          {4, 2, "Bartering"},
                          {6, 0, "Map", true},
                          {3, 2, "Garage"}}) {
        Profile().level = c.level;
        // Comes after the level is set, because the cases share one running game and the statuses
        // would otherwise be those of the case before.
        MissionsManager::Instance().CreateEmptyChallengeStatuses();
        SCOPED_TRACE(MissionsManager::CurrentChallenges()[c.row].Description());
        game.Tap("Career");
        game.Tap(fmt::format("challenge-go-{}", c.row));
        game.Wait(1);
        EXPECT_EQ(game.View(), c.view);
        EXPECT_EQ(AdvertisingPanel::Instance().IsShown(), c.advertises);
        // The panel would otherwise stay up after the level 6 case and fail the next one, which
        // expects it hidden.
        AdvertisingPanel::Instance().Hide();
    }
}

TEST_F(CareerPlaythrough, TheLastChallengeBringsTheBannerAndItsClaimTheLevelUpAndTheRating) {
    game.StartReadyToPlay([](PlayerProfile& profile) {
        profile.level = 5;
        // The third status is left at its defaults, so the one report of profit below completes
        // the set, and its claim button is number 2.
        profile.challengeStatuses = {{1, true, true}, {1, true, true}, {}};
    });
    RemoteConfigManager::Instance().parameters.allowRatePopup = true;
    MissionsManager::Instance().ReportProgress(ChallengeType::GetProfit, ProgressParameters(1'000'000));
    game.WaitFor("All challenges completed!");
    game.Tap("Career");
    game.Tap("challenge-claim-2");
    game.WaitFor("LEVEL UP!");
    game.Wait(5);
    EXPECT_FALSE(game.HasText("LEVEL UP!"));
    EXPECT_TRUE(RateWindow::Instance().IsShown());
    // The number shown is not the profile's own: the level starts at 5 here, and after the
    // level-up the title says 8.
    EXPECT_TRUE(game.HasText("Level 8 challenges"));
    EXPECT_THAT(game.Sounds(), testing::IsSupersetOf({"collect", "reward", "reward2", "fireworks"}));
}

}  // namespace
}  // namespace torvane
