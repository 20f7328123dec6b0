/*
 * Drives real-money purchases from the tap to the balance, through the shop's list or directly
 * through the purchase hooks. A test sets the local store's switches, such as unreachable or
 * losesConfirmations, buys something, and then compares the profile with what the store still
 * holds as pending. A purchase has to be saved before the store may let go of it, so several tests
 * restart the game between these steps to see that nothing is lost or granted twice.
 */
#include "services/purchases/iap_controller.h"

#include "platform/storage/local_store.h"
#include "support/recorded_reports.h"
#include "support/shop_game.h"

namespace torvane {
namespace {

using Purchases = ShopGame;

TEST_F(Purchases, OnlyTheFirstPurchaseOfAPackIsDoubled) {
    RecordedReports reports;
    TapInList("gemPack3");
    Accept();
    // The pack holds 170 gems. The first purchase doubles them to 340, and the second adds the
    // plain 170, which makes 510.
    EXPECT_EQ(Profile().premiumCurrency, kGems + 340);
    // Once the doubling is used up, the screen may no longer promise the doubled amount.
    EXPECT_FALSE(game.HasText("340"));
    TapInList("gemPack3");
    Accept();
    EXPECT_EQ(Profile().premiumCurrency, kGems + 510);
    EXPECT_EQ(reports.Values("ISM-iap-bought"), (Texts{"gemPack3", "gemPack3"}));
    EXPECT_EQ(Store().PendingCount(), 0);
}

TEST_F(Purchases, EveryFailureEndsTheRequestOnceAndGrantsNothing) {
    struct Case {
        const char* product;
        bool unreachable, declined;
        const char* sheetButton;
        // A null sheetButton marks a failure that comes before any payment sheet opens, so there
        // is nothing to tap.
        const char* reason;
    };
    for (const Case& each : {Case{"gemPack1", false, false, "sheet-decline", "UserCancelled"},
                             Case{"gemPack1", false, true, "sheet-accept", "PaymentDeclined"},
                             Case{"gemPack1", true, false, nullptr, "PurchasingUnavailable"},
                             Case{"unknown", false, false, nullptr, "ProductUnavailable"}}) {
        SCOPED_TRACE(each.reason);
        RecordedReports reports;
        // One game runs through all the cases, so both switches are set anew each time and nothing
        // carries over from the case before.
        Store().unreachable = each.unreachable;
        Store().declinesPayments = each.declined;
        std::vector<bool> endings;
        Hooks<PurchaseHooks>().BuyProductId({.iapId = each.product}, [&](bool ok) { endings.push_back(ok); });
        if (each.sheetButton) game.Tap(each.sheetButton);
        game.WaitFor("Purchase failed!");
        game.Tap("dialog-ok");
        // Leaves time for a late second callback, which would make the list longer than the single
        // false expected below.
        game.Wait(1);
        EXPECT_EQ(endings, std::vector{false});
        EXPECT_TRUE(std::ranges::any_of(reports.all, [&](const ReportedEvent& event) {
            return event.name == "ISM-iap-failed" && event.parameters.find(each.reason) != std::string::npos;
        }));
    }
    EXPECT_EQ(Profile().premiumCurrency, kGems);
}

TEST_F(Purchases, APurchaseThatCannotBeSavedStaysWithTheStoreUntilTheNextStart) {
    LocalStore::Instance().SetReadOnly(true);
    TapInList("gemPack1");
    Accept();
    EXPECT_TRUE(game.HasText("Cannot save"));
    // The unsaved purchase stays pending, and that entry is what brings the 60 gems after the
    // restart.
    EXPECT_EQ(Store().PendingCount(), 1);
    game.Restart();
    EXPECT_EQ(Profile().premiumCurrency, kGems + 60);
    EXPECT_EQ(Store().PendingCount(), 0);
}

TEST_F(Purchases, ASavedPurchaseThatIsDeliveredAgainIsNotGrantedAgain) {
    Store().losesConfirmations = true;
    TapInList("gemPack1");
    game.Tap("sheet-accept");
    // Short enough that the restart comes before the gems are added to the balance. The 60 gems
    // seen afterwards must then come from the saved purchase, and a second grant on redelivery
    // would show as more.
    game.Wait(0.1);
    ASSERT_EQ(Profile().premiumCurrency, kGems) << "the gems should still be in the air";
    game.Restart();
    EXPECT_EQ(Profile().premiumCurrency, kGems + 60);
    EXPECT_EQ(Store().PendingCount(), 0);
}

TEST_F(Purchases, AGarageIsUnlockedThoughTheMarketWasNeverOpened) {
    Profile().GetGarageData(CarData::Style::SUV)->isUnlocked = false;
    // The empty callback also shows that a purchase completes with nobody waiting for its result.
    Hooks<PurchaseHooks>().BuyProductId({.iapId = "garage2"}, {});
    Accept();
    EXPECT_TRUE(Profile().GetGarageData(CarData::Style::SUV)->isUnlocked);
    EXPECT_TRUE(game.Errors().empty());
}

TEST_F(Purchases, RestoringReturnsWhatIsOwnedForGoodToAProfileThatLacksIt) {
    TapInList("welcome-buy");
    Accept();
    TapInList("gemPack1");
    Accept();
    // Returns only the gems that this one restore added, so the calls can be compared whatever the
    // balance was before.
    const auto restore = [&](const char* answer) {
        const int before = Profile().premiumCurrency;
        Hooks<PurchaseHooks>().RestorePurchases();
        game.Wait(1);
        EXPECT_TRUE(game.HasText(answer));
        return Profile().premiumCurrency - before;
    };
    EXPECT_EQ(restore("RESTORE COMPLETED"), 0);
    // Makes the profile forget its purchases while the store still knows them. The first restore
    // added nothing because these records were intact.
    Profile().purchasedIAPs = Profile().oneTimeOffersBought = {};
    Store().unreachable = true;
    EXPECT_EQ(restore("RESTORE FAILED"), 0);
    Store().unreachable = false;
    EXPECT_EQ(restore("RESTORE COMPLETED"), 120);
}

TEST(PurchasesWithoutAStore, HaveNoPricesAndFailAtOnce) {
    GameDriver game;
    // The store is already unreachable while the game starts, which is why this test does not use
    // the fixture with its running game.
    game.StartReadyToPlay([](PlayerProfile&) { Service<LocalPurchases>().unreachable = true; });
    EXPECT_FALSE(Hooks<PurchaseHooks>().GetProductPrice("gemPack1"));
    std::vector<bool> endings;
    Hooks<PurchaseHooks>().BuyProductId({.iapId = "gemPack1"}, [&](bool ok) { endings.push_back(ok); });
    // Checked without any wait, so the callback has to run before BuyProductId returns.
    EXPECT_EQ(endings, std::vector{false});
    game.WaitFor("Purchase failed!");
    Hooks<PurchaseHooks>().RestorePurchases();
    game.WaitFor("RESTORE FAILED");
}

}  // namespace
}  // namespace torvane
