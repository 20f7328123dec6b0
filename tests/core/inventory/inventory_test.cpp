/*
 * Plays sales, purchases, grants, rentals and paint jobs on a CoreGame and checks balances,
 * statistics, reports and the saved profile. The fixture is itself the listener: it connects as
 * career, sound and tutorial hooks, and writes challenge progress and sounds into one list, so
 * their common order can be tested. RunFor moves play time forward, and Away stands for time spent
 * outside the game, after which a save can be read back. The profile starts with 2,000 of each
 * currency, which the expected sums build on.
 */
#include <gmock/gmock.h>

#include "core/analytics/report_records.h"
#include "core/economy/economy_manager.h"
#include "core/hooks/career_hooks.h"
#include "core/hooks/sound_hooks.h"
#include "core/hooks/tutorial_hooks.h"
#include "core/profile/saved_documents.h"
#include "core/stats/player_stats.h"
#include "platform/storage/local_store.h"
#include "support/core_game.h"

namespace torvane {
namespace {

using Style = CarData::Style;
using testing::ElementsAre;

// Hears what the inventory plays and reports to the career, in order.
class Inventory : public testing::Test, public Owner, public CareerHooks, public SoundHooks, public TutorialHooks {
public:
    void ReportProgress(ChallengeType type, const ProgressParameters& progress) override {
        heard.push_back(fmt::format("{} {}", NameOf(type), progress.amount));
        if (const auto* buy = dynamic_cast<const BuyProgressParameters*>(&progress)) bought = buy->advertisementData;
    }
    void PlaySound(std::string_view clipName) override { heard.emplace_back(clipName); }
    bool IsTutorialRunning() const override { return isTutorialRunning; }

protected:
    Inventory() {
        ConnectHooks<CareerHooks>(*this);
        ConnectHooks<SoundHooks>(*this);
        ConnectHooks<TutorialHooks>(*this);
    }

    CarPtr Own(std::string_view carName, int paidValue = 0) {
        inventory.AddCar(MakeCar(carName, paidValue));
        return profile.cars.back();
    }

    // The game must come first: the two references after it are taken from it while the fixture is
    // built.
    CoreGame game;
    InventoryManager& inventory = game.Inventory();
    PlayerProfile& profile = game.Profile();
    std::vector<std::string> heard;
    AdvertisementPtr bought;
    bool isTutorialRunning = false;
};

TEST_F(Inventory, ASalePaysCountsReportsAndSaves) {
    std::vector<std::int64_t> balances;
    inventory.wallet.softCurrencyChanged.Subscribe(*this, [&](std::int64_t cash) { balances.push_back(cash); });
    // Nine sales stand before the test, so the first sale below is the tenth; the eleventh must
    // not send that report again.
    profile.carsSold = 9;
    Own("Brisco", 10'000);
    inventory.SellCar(profile.cars[0], 12'000, false);
    game.runtime.RunFor(1);
    EXPECT_THAT(balances, ElementsAre(14'000, 14'000));
    EXPECT_THAT(heard, ElementsAre("carSold", "Customers 1", "GetProfit 2000", "ReachProfit 2000", "cheer"));

    heard.clear();
    // Paid 10,000 and sold for 9,500, this car loses 500, and the profit reached falls from 2,000
    // to 1,500. The best single profit stays at 2,000.
    inventory.SellCar(Own("Brisco", 10'000), 9'500, true);
    game.runtime.RunFor(1);
    EXPECT_THAT(heard, ElementsAre("carSold", "GetProfit -500", "ReachProfit 1500"));
    EXPECT_EQ(game.Reports().Values("IS-10th-car-sell").size(), 1);

    const PlayerProfile saved = game.SavedProfile();
    EXPECT_TRUE(saved.cars.empty());
    EXPECT_EQ(saved.sedansSold, 2);
    EXPECT_EQ(saved.sedansProfit, 1'500);
    EXPECT_EQ(saved.sedansHighestProfit, 2'000);
    EXPECT_EQ(saved.highestTransaction, 12'000);
    EXPECT_EQ(ToJson(saved.lastSessionInfo.carsSoldInfo), R"([{"carName":"Brisco","soldNumber":2}])");
}

TEST_F(Inventory, AMapPurchaseRecordsItsDiscountAndSaves) {
    const CarPtr car = MakeCar("Haulo");
    // Three quarters of the market value is a discount of 25%, which is recorded as -25. Passing 0
    // gems below means that cash is paid.
    car->paidValue = car->MarketValue() * 3 / 4;
    inventory.BuyCarFromMap(car, 0);
    EXPECT_EQ(bought->priceDifference, -25);
    EXPECT_THAT(heard, ElementsAre("carBought", "GarageContent 1", "GarageContent 1", "Buy 1"));
    EXPECT_EQ(PlayerStats::Instance().data.transactions.at(0).walletBalance, 2'000 - car->paidValue);

    inventory.BuyCarFromMap(MakeCar("Hero", 500), 30);
    const PlayerProfile saved = game.SavedProfile();
    EXPECT_EQ(saved.totalCashSpent, car->paidValue + 500);
    EXPECT_EQ(saved.premiumCurrency, 1'970);
    EXPECT_EQ(saved.carsPurchased, 2);
}

// Every way of paying cash counts each dollar once; a car paid for in gems counts at its price, as it always did.
TEST_F(Inventory, TotalCashSpentCountsEachDollarOnce) {
    struct Case {
        const char* path;
        std::function<void(InventoryManager&)> pay;
        std::int64_t spent;
    };
    const auto offer = [](int paidValue) {
        auto bought = std::make_shared<AdvertisementData>();
        bought->carData = MakeCar("Haulo", paidValue);
        return bought;
    };
    const std::vector<Case> cases{
        {"market, in cash", [&](InventoryManager& it) { it.BuyCar(offer(6'511), true); }, 6'511},
        {"map, in cash", [](InventoryManager& it) { it.BuyCarFromMap(MakeCar("Haulo", 1'200), 0); }, 1'200},
        {"map, in gems", [](InventoryManager& it) { it.BuyCarFromMap(MakeCar("Haulo", 1'200), 30); }, 1'200},
        {"market, cash and gems",
         [&](InventoryManager& it) {
             // The caller pays the 700 through the wallet, which counts them as spent. The last
             // argument tells BuyCar of them, so it adds just the other 300 and the total comes to
             // 1,000; otherwise the 700 would count twice.
             it.wallet.SpendSoftCurrency(700);
             it.wallet.SpendPremiumCurrency({.premiumCurrencyAmount = 4});
             it.BuyCar(offer(1'000), false, 700);
         },
         1'000},
        {"slot, paint, rent or speed-up", [](InventoryManager& it) { it.wallet.SpendSoftCurrency(450); }, 450},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::int64_t before = profile.totalCashSpent;
        c.pay(inventory);
        EXPECT_EQ(profile.totalCashSpent - before, c.spent);
        game.runtime.RunFor(1.0 / 60);
        EXPECT_EQ(game.SavedProfile().totalCashSpent - before, c.spent);
    }
}

TEST_F(Inventory, AnOfferMayBeTakenOffTheMarketWhileItIsBought) {
    std::vector<AdvertisementPtr>& offers = inventory.GetCurrentAdvertisements();
    offers.emplace_back(std::make_shared<AdvertisementData>())->carData = MakeCar("Haulo", 1'500);
    inventory.advertisementBought.Subscribe(*this, [&](const AdvertisementPtr& offer) { std::erase(offers, offer); });
    // The subscriber above erases the element that is passed in here, so BuyCar must not rely on
    // its place in the list after the event.
    inventory.BuyCar(offers[0], true);
    EXPECT_TRUE(offers.empty());
    EXPECT_EQ(profile.softCurrency, 500);
}

TEST_F(Inventory, ADelayedGrantIsSavedAtOnceAndPaidOnce) {
    inventory.wallet.AddSoftCurrencyAfter(0.7f, 500);
    game.Away(60);
    // The save already holds the 500 that the live balance lacks, so the player keeps them if the
    // game ends before the delay does. Time away does not run the delay down, and once it is over
    // the balance must be 2,500 and not 3,000.
    EXPECT_EQ(profile.softCurrency, 2'000);
    EXPECT_EQ(game.SavedProfile().softCurrency, 2'500);
    game.runtime.RunFor(1);
    EXPECT_EQ(profile.softCurrency, 2'500);

    inventory.wallet.AddPremiumCurrencyAfter(0.5f, 30);
    game.runtime.Quit();
    EXPECT_EQ(game.SavedProfile().softCurrency, 2'500);
    EXPECT_EQ(game.SavedProfile().premiumCurrency, 2'030);
}

TEST_F(Inventory, AmountsStopAtTheirLimits) {
    // From one below the limit each total is pushed over it: spending 5 does so for the cash
    // spent, and the sale for cash and profit. They stop at the limit, where plain addition would
    // overflow.
    profile.softCurrency = profile.totalProfit = profile.totalCashSpent = INT64_MAX - 1;
    inventory.wallet.AddPremiumCurrency(INT32_MAX);
    inventory.wallet.SpendSoftCurrency(5);
    inventory.SellCar(Own("Haulo"), 1'000, true);
    EXPECT_EQ(profile.premiumCurrency, INT32_MAX);
    EXPECT_THAT((std::array{profile.softCurrency, profile.totalProfit, profile.totalCashSpent}),
                testing::Each(INT64_MAX));
}

TEST_F(Inventory, TheShopNudgeReturnsOnlyAfterBetterTimes) {
    int nudges = 0;
    inventory.wallet.shopIntroductionDue.Subscribe(*this, [&] { ++nudges; });
    // Held back during the tutorial, also one taken again after a damaged save, it is still due afterwards.
    LocalStore::Instance().DeleteKey(kTutorialCompletedKey);
    inventory.wallet.TryShowShopIntroduction();
    LocalStore::Instance().SetInt(kTutorialCompletedKey, 1);
    isTutorialRunning = true;
    inventory.wallet.TryShowShopIntroduction();
    EXPECT_EQ(nudges, 0);
    isTutorialRunning = false;

    // From 2,000 the cash goes to 2,000, 9,999, 10,000 and 9,999 again. The first call shows the
    // nudge, reaching 10,000 arms it once more, and the next fall below shows it the second time.
    for (const auto& [change, expected] : {std::pair{0, 1}, {7'999, 1}, {1, 1}, {-1, 2}}) {
        inventory.wallet.AddSoftCurrency(change);
        inventory.wallet.TryShowShopIntroduction();
        EXPECT_EQ(nudges, expected) << profile.softCurrency;
    }
}

TEST_F(Inventory, ARentalRunsWhileAwayAndLastsUntilItsLastCarIsSold) {
    EconomyManager::Data().garageRentTimeInMinutes = 2;
    GarageData& sedans = *profile.GetGarageData(Style::Sedan);
    GarageData& coupes = *profile.GetGarageData(Style::Coupe);
    inventory.garages.RentGarage(sedans);
    inventory.garages.RentGarage(coupes);
    const CarPtr car = Own("Brisco");
    game.Away(90);
    EXPECT_EQ(sedans.RentalTimeInSeconds(), 30);

    game.runtime.RunFor(32);
    EXPECT_FALSE(coupes.isUnlocked);
    // Both rentals of 120 seconds have run out, but a garage with a car in it stays open until
    // that car is sold.
    EXPECT_TRUE(sedans.isUnlocked);
    inventory.SellCar(car, 1, true);
    EXPECT_FALSE(sedans.isUnlocked);

    inventory.garages.RentGarage(sedans);
    // Unlocking turns the rental into a purchase, so 500 seconds away do not close it.
    sedans.UnlockThisGarage();
    game.Away(500);
    EXPECT_TRUE(sedans.isUnlocked);
    EXPECT_EQ(game.Reports().Values("IS-2-garage-rental").size(), 1);
    EXPECT_EQ(game.Reports().Values("IS-3-garage-rental").size(), 0);
}

TEST_F(Inventory, PaintJobsFinishInTurnAndAcrossARestart) {
    // The second job is the shortest, so the nearest end must be sought among the cars and not
    // taken from the first. After 11 seconds it is done, after 31 the first, and the third runs
    // out during the time away.
    for (const int seconds : {30, 10, 3'000}) Own("Haulo")->StartPainting({.paintTimeInSeconds = seconds}, "Red");
    inventory.CheckIfAnyCarIsPainting();
    EXPECT_EQ(inventory.GetSecondsToEndPainting(), 10);
    game.runtime.RunFor(11);
    EXPECT_THAT(heard, ElementsAre("sprayEnd", "RepaintCar 1"));
    EXPECT_EQ(profile.cars[1]->SpriteKey(), "HauloRed");
    EXPECT_FALSE(profile.cars[1]->newPaintSeen);
    game.runtime.RunFor(20);
    EXPECT_EQ(profile.cars[0]->colorKey, "Red");

    game.Away(3'000);
    game.Reload();
    // Read through the game again, since the fixture's profile reference was taken before Reload.
    EXPECT_EQ(game.Profile().cars[2]->colorKey, "Red");
    EXPECT_THAT(game.Reports().Values("IS-painter-repaint"), ElementsAre("EF4B47", "EF4B47", "EF4B47"));
}

}  // namespace
}  // namespace torvane
