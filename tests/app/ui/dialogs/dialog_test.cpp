/*
 * Plays through the game's message boxes and confirmations by tapping them as a player would, then
 * checks the profile, sounds, reports and save results. The fixture starts a playable game and
 * clears what the start recorded, so a test sees just its own effects. The update gift is tested
 * outside the fixture, because its profile has to be prepared before the game starts.
 */
#include <gtest/gtest.h>

#include "core/economy/economy_manager.h"
#include "core/inventory/inventory_manager.h"
#include "core/saving/cloud_save_manager.h"
#include "driver/game_driver.h"
#include "platform/storage/local_store.h"
#include "support/recorded_reports.h"
#include "ui/dialogs/confirm_popup.h"
#include "ui/dialogs/dialog_window.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/view_hooks.h"

namespace torvane {
namespace {

using Texts = std::vector<std::string>;

class Dialogs : public testing::Test {
protected:
    void SetUp() override {
        game.StartReadyToPlay();
        game.ClearRecords();
    }
    // The point is looked up once, before the first tap, so the second lands on the same spot even
    // if the first has already closed the box.
    void TapTwice(const std::string& name) {
        game.Wait(0.5);
        const Vec2 point = game.Find(name).value().point;
        game.Tap(point);
        game.Tap(point);
        game.Wait(0.5);
    }

    GameDriver game;
};

TEST_F(Dialogs, ASlotCostsExactlyItsPriceAndIsBoughtOnce) {
    PlayerProfile& profile = InventoryManager::Profile();
    const GarageData& garage = *profile.GetGarageData(CarData::Style::Truck);
    const int slots = garage.slots;
    // One short of the price is refused and the later increment makes it exact: with a price of
    // 500, 499 fails and 500 buys, leaving 0. garage refers into the profile and shows the live
    // count, while slots keeps the old one.
    profile.softCurrency = Utility::GetSlotPrice(garage) - 1;
    DialogWindow::Instance().ShowNoSlotsPopup(CarData::Style::Truck);
    game.Tap("dialog-ok");
    game.Wait(0.5);
    EXPECT_TRUE(game.HasText("Not enough money"));
    game.Tap("CANCEL");
    EXPECT_EQ(garage.slots, slots);

    ++profile.softCurrency;
    DialogWindow::Instance().ShowNoSlotsPopup(CarData::Style::Truck);
    // Drops the sounds of the refused try, so the list below proves that two taps made one click
    // and one purchase.
    game.ClearRecords();
    TapTwice("dialog-ok");
    EXPECT_EQ(garage.slots, slots + 1);
    EXPECT_EQ(profile.softCurrency, 0);
    EXPECT_EQ(game.Sounds(), (Texts{"click", "carBought"}));
    EXPECT_FALSE(DialogWindow::Instance().IsActive());
}

TEST_F(Dialogs, RefillOpensTheShopOnWhatIsMissingAndIsReported) {
    struct Shop : Owner, ShopViewHooks {
        void SelectGemsSection() override { section = "gems"; }
        void SelectCashSection() override { section = "cash"; }
        std::string section;
    } shop;
    ConnectHooks<ShopViewHooks>(shop);
    RecordedReports reports;

    DialogWindow::Instance().ShowInsufficientFunds(250, "Car");
    game.Tap("REFILL");
    EXPECT_EQ(game.View(), "Shop");
    EXPECT_EQ(shop.section, "cash");
    DialogWindow::Instance().ShowInsufficientGems("Container", 3);
    game.Tap("REFILL");
    EXPECT_EQ(shop.section, "gems");
    EXPECT_EQ(reports.Values("ISM-popup"), (Texts{"DialogWindow", "MissingResources", "DialogWindow"}));
    EXPECT_EQ(reports.Values("IS-popup-exit"),
              (Texts{"MissingResources-SoftCurrency", "MissingResources-PremiumCurrency"}));
}

TEST_F(Dialogs, OnlyAPlainBoxClosesByATapBesideIt) {
    DialogWindow::Instance().Show("Leave?", "Question", {}, {}, "YES", "NO");
    game.Wait(0.5);
    // This point lies outside the box. The question with two buttons ignores a tap there, while
    // the plain message further down closes on it.
    game.Tap(Vec2(270, 150));
    EXPECT_TRUE(DialogWindow::Instance().IsShown());
    DialogWindow::Instance().Show("Done.", "News");
    EXPECT_FALSE(game.CanTap("dialog-cancel"));
    game.Tap(Vec2(270, 150));
    EXPECT_FALSE(DialogWindow::Instance().IsShown());
}

TEST_F(Dialogs, AConfirmationActsOnceAndNotAtAllWhenCancelled) {
    int confirmed = 0;
    // Cancel comes first and is tapped twice too, so a final count of 1 means that cancelling
    // added nothing and the double tap on OK added one.
    for (const char* button : {"confirm-cancel", "confirm-ok"}) {
        ConfirmPopup::Instance().Show(
            "Spend 5 gems?", [&] { ++confirmed; }, 5);
        TapTwice(button);
        EXPECT_FALSE(ConfirmPopup::Instance().IsActive());
    }
    EXPECT_EQ(confirmed, 1);
}

TEST_F(Dialogs, AFailedSaveIsToldOnceAndKeepsTheQuestionUnderIt) {
    DialogWindow::Instance().Show("Leave?", "Question", {}, {}, "YES", "NO");
    LocalStore::Instance().SetReadOnly(true);
    EXPECT_FALSE(CloudSaveManager::Instance().SavePlayerProfile(false));
    game.WaitFor("Cannot save");
    EXPECT_TRUE(game.HasText("The saved game's file cannot be written to"));
    game.Tap("OK");
    // The second failure brings no new message: NO can be tapped straight away on the question
    // that was open before the first one.
    EXPECT_FALSE(CloudSaveManager::Instance().SavePlayerProfile(false));
    game.Tap("NO");
    LocalStore::Instance().SetReadOnly(false);
}

TEST(UpdateGift, IsOfferedOnceToAPlayerOfAnOlderVersion) {
    GameDriver game;
    game.StartReadyToPlay([](PlayerProfile& profile) {
        profile.didReceiveRewardForUpdate264 = false;
        profile.lastOpenedAppVersionCode = 264;
    });
    EXPECT_TRUE(game.HasText("Update reward"));
    game.Tap("CONTINUE");
    // The restart loads the profile again, so the claimed gift has to have been saved.
    game.Restart();
    EXPECT_FALSE(game.HasText("Update reward"));
}

}  // namespace
}  // namespace torvane
